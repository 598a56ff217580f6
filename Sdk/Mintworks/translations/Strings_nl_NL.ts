<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>Strings</name>
    <message>
        <source>The presets file is missing or damaged. Please reinstall the application.</source>
        <extracomment>Shown when the presets cannot be loaded; the program ends after it</extracomment>
        <translation>Het bestand met voorinstellingen ontbreekt of is beschadigd. Installeer de toepassing opnieuw.</translation>
    </message>
</context>
</TS>
