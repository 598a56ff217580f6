<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Show original video</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Show preview as if converted to preset</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Play / Pause</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Go FullScreen</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>WindowedControlPanel</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Volume level</translation>
    </message>
</context>
</TS>
