<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Kan bestand niet lezen</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Kan bestand niet afspelen</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Speler verbergen</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Speler verbergen</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Speler tonen</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Speler tonen</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>De voorkeuren kunnen niet worden getoond.</translation>
    </message>
</context>
</TS>
