<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Nessun audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Aggiungi sottotitoli...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Sottotitoli n. %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Errore di conversione (nessuna traccia selezionata)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Seleziona file di sottotitoli</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>File di sottotitoli (*.srt *.ass *.ssa);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>File di sottotitoli (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
