<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Geen ondertitels</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Ondertitel toevoegen...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Ondertitels #%1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Conversiefout (geen stromen geselecteerd)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Ondertitelbestand selecteren</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Ondertitelbestanden (*.srt *.ass *.ssa);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Ondertitelbestanden (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
