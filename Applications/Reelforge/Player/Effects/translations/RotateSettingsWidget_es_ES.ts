<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Girar el vídeo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Recortar el vídeo automáticamente para ajustarlo al marco</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Mantener la imagen original</translation>
    </message>
</context>
</TS>
