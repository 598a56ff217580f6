<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::VolumeButton</name>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Turn the sound off or on</source>
        <translation>Desactivar o activar el sonido</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volumen: %1 %</translation>
    </message>
</context>
</TS>
