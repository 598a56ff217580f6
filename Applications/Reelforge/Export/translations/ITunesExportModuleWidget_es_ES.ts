<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Añadir a iTunes</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Enviar los archivos de salida directamente a la biblioteca multimedia de iTunes</translation>
    </message>
</context>
</TS>
