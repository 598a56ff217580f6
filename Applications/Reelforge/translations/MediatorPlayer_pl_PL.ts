<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Podgląd wyjścia</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Podgląd wejścia</translation>
    </message>
</context>
</TS>
