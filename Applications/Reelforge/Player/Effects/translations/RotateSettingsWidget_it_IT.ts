<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Ruota il video</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Ritaglia automaticamente il video per adattarlo al riquadro</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Mantieni l'immagine originale</translation>
    </message>
</context>
</TS>
