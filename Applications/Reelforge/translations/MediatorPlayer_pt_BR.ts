<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Visualização da saída</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Visualização da entrada</translation>
    </message>
</context>
</TS>
