<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Impossibile riprodurre il file</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Nascondi lettore</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Nascondi il lettore</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostra lettore</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Mostra il lettore</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Impossibile mostrare le preferenze.</translation>
    </message>
</context>
</TS>
