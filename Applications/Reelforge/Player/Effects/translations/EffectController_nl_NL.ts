<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Het effect kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>De afbeelding kan niet als watermerk worden gebruikt.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Video aanpassen</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermerk</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Bijschriften</translation>
    </message>
</context>
</TS>
