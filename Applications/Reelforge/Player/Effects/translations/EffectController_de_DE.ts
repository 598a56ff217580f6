<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Der Effekt konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>Das Bild kann nicht als Wasserzeichen verwendet werden.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Video anpassen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Beschriftung</translation>
    </message>
</context>
</TS>
