<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problèmes lors du chargement des paramètres.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Veuillez réinstaller l&apos;application.</translation>
    </message>
</context>
</TS>
