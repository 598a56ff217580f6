<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Não foi possível alterar o efeito.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>A imagem não pode ser usada como marca d'água.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Ajustar o vídeo</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Marca d’água</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Legendas</translation>
    </message>
</context>
</TS>
