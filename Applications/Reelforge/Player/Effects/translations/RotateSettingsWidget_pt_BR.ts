<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Girar o vídeo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Girar à esquerda</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Girar à direita</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Cortar o vídeo automaticamente para caber no quadro</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Manter a imagem original</translation>
    </message>
</context>
</TS>
