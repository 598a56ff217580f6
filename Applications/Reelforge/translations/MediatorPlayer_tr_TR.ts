<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Çıktı Önizlemesi</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Girdi Önizlemesi</translation>
    </message>
</context>
</TS>
