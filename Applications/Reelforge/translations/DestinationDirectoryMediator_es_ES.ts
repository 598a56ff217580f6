<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>La carpeta de salida es la misma que la de entrada</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>Ruta de destino no válida. La ruta no puede estar vacía</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>Ruta de destino no válida. No se puede acceder a la carpeta de salida indicada</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>Ruta de destino no válida. La ruta no puede contener los siguientes caracteres: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
</TS>
