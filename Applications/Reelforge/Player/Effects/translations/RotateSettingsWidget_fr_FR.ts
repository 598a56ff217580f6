<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Faire pivoter la vidéo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Recadrer automatiquement la vidéo pour remplir le cadre</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Conserver l'image d'origine</translation>
    </message>
</context>
</TS>
