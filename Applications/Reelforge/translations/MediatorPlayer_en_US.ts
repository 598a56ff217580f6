<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Output Preview</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Input Preview</translation>
    </message>
</context>
</TS>
