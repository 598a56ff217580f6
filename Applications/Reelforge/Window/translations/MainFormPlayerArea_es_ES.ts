<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>No se puede reproducir el archivo</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Ocultar reproductor</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Ocultar el reproductor</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostrar reproductor</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Mostrar el reproductor</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>No se pueden mostrar las preferencias.</translation>
    </message>
</context>
</TS>
