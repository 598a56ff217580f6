<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Предпросмотр результата</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Предпросмотр исходного файла</translation>
    </message>
</context>
</TS>
