<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>L'effet n'a pas pu être modifié.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>L'image ne peut pas servir de filigrane.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Ajuster la vidéo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Légendes</translation>
    </message>
</context>
</TS>
