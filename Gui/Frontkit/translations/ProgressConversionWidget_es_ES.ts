<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dividiendo...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Tiempo transcurrido: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Tiempo restante: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Abrir la carpeta de destino al terminar</translation>
    </message>
</context>
</TS>
