<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Cannot read file</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Cannot play file</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Hide Player</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Hide player</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Show Player</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Show player</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>The preferences cannot be shown.</translation>
    </message>
</context>
</TS>
