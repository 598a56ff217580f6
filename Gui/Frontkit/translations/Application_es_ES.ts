<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>La ruta de la carpeta de destino no puede estar vacía</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>La ruta de la carpeta de destino debe ser absoluta</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>No se puede acceder a la carpeta de destino indicada</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Se ha producido un error inesperado. Los detalles se han guardado en el registro.</translation>
    </message>
</context>
</TS>
