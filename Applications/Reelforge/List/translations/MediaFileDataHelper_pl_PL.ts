<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Bez dźwięku</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Bez wideo</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Bez napisów</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Dodaj napisy...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Napisy nr %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Błąd konwersji (nie wybrano żadnych ścieżek)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Wybierz plik napisów</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Pliki napisów (*.srt *.ass *.ssa);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Pliki napisów (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
