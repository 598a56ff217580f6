<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Untertitel hinzufügen...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Untertitel Nr. %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Konvertierungsfehler (keine Spuren ausgewählt)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Untertiteldatei auswählen</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Untertiteldateien (*.srt *.ass *.ssa);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Untertiteldateien (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
