<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Voorbeeld van uitvoer</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Voorbeeld van invoer</translation>
    </message>
</context>
</TS>
