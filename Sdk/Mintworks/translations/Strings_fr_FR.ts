<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Strings</name>
    <message>
        <source>The presets file is missing or damaged. Please reinstall the application.</source>
        <extracomment>Shown when the presets cannot be loaded; the program ends after it</extracomment>
        <translation>Le fichier des préréglages est manquant ou endommagé. Veuillez réinstaller l'application.</translation>
    </message>
</context>
</TS>
