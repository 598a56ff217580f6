<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Nie można odtworzyć pliku</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Ukryj odtwarzacz</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Ukryj odtwarzacz</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Pokaż odtwarzacz</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Pokaż odtwarzacz</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Nie można wyświetlić preferencji.</translation>
    </message>
</context>
</TS>
