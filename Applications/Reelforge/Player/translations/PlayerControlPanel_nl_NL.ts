<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Originele video weergeven</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Voorbeeld weergeven alsof het met de voorinstelling is geconverteerd</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / Pauzeren</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Afspelen/Pauzeren</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Naar volledig scherm</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Bedieningspaneel in venster</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Volumeniveau</translation>
    </message>
</context>
</TS>
