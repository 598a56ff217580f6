<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Desacoplar el reproductor</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar el reproductor</translation>
    </message>
</context>
</TS>
