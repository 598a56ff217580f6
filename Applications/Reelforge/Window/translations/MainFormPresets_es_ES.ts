<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>The settings of this preset cannot be opened.</source>
        <translation>No se pueden abrir los ajustes de este preajuste.</translation>
    </message>
</context>
</TS>
