<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Video draaien</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Video automatisch bijsnijden zodat hij in het kader past</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Oorspronkelijk beeld behouden</translation>
    </message>
</context>
</TS>
