<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Impossibile modificare l'effetto.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>L'immagine non può essere usata come filigrana.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Regola il video</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Didascalie</translation>
    </message>
</context>
</TS>
