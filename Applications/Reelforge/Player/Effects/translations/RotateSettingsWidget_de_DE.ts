<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Video drehen</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Video automatisch auf den Rahmen zuschneiden</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Originalbild beibehalten</translation>
    </message>
</context>
</TS>
