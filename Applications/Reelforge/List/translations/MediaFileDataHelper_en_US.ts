<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>No Audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>No Video</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>No Subtitles</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Add Subtitle...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Subtitles #%1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Conversion error (no streams selected)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Select subtitles file</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Subtitle files (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
