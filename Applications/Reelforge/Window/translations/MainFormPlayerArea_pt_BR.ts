<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Não é possível reproduzir o arquivo</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Ocultar Player</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Ocultar player</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostrar Player</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Mostrar player</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Não é possível mostrar as preferências.</translation>
    </message>
</context>
</TS>
