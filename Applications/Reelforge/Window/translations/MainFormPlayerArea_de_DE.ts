<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Die Datei kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Player ausblenden</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Player ausblenden</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Player anzeigen</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Player anzeigen</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Die Einstellungen können nicht angezeigt werden.</translation>
    </message>
</context>
</TS>
