<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Añadir subtítulos...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Subtítulos n.º %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Error de conversión (no se ha seleccionado ninguna pista)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Seleccionar archivo de subtítulos</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Archivos de subtítulos (*.srt *.ass *.ssa);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Archivos de subtítulos (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
