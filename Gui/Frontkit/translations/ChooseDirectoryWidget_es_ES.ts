<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Usar siempre esta ruta</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
</TS>
