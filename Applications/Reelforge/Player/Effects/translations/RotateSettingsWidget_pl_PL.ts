<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Obróć wideo</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Automatycznie przytnij wideo do ramki</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Zachowaj oryginalny obraz</translation>
    </message>
</context>
</TS>
