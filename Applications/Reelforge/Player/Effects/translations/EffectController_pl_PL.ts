<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Nie udało się zmienić efektu.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>Tego obrazu nie można użyć jako znaku wodnego.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Dostosuj wideo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Znak wodny</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Napisy</translation>
    </message>
</context>
</TS>
