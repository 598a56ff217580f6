<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>No se pudo iniciar la conversión: se produjo un error desconocido. Póngase en contacto con </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, por favor.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>No se pudo iniciar la conversión: se produjo un error desconocido.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>No se pudo iniciar la conversión: no hay archivos para convertir.</translation>
    </message>
</context>
</TS>
