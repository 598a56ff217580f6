<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Efekt değiştirilemedi.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>Resim filigran olarak kullanılamıyor.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Videoyu ayarla</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigran</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Yazılar</translation>
    </message>
</context>
</TS>
