<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Originalvideo anzeigen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Vorschau so zeigen, als wäre mit der Voreinstellung konvertiert</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Zum Vollbild wechseln</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Steuerleiste im Fenster</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Lautstärke</translation>
    </message>
</context>
</TS>
