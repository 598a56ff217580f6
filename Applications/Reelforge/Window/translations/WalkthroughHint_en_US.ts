<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Click to select output format and preset</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Select one of the last used presets or switch to more presets for formats or devices</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Click to start conversion</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Don&apos;t show anymore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
</context>
</TS>
