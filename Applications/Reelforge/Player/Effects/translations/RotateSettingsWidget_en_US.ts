<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Rotate video</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Rotate CCW</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rotate CW</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Automatically crop video to fit the frame</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Keep original image</translation>
    </message>
</context>
</TS>
