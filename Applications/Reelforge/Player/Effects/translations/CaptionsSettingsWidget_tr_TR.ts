<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>CaptionsSettingsWidget</name>
    <message>
        <source>Captions</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Text transparency</source>
        <translation>Metin saydamlığı</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Dış çizgi</translation>
    </message>
</context>
</TS>
