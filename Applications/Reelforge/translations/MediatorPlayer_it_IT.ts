<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Anteprima dell'output</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Anteprima dell'input</translation>
    </message>
</context>
</TS>
