<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Haga clic en «Añadir vídeo», «Añadir audio» o «Añadir DVD» y seleccione el archivo multimedia o el DVD que desea convertir</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Haga clic para seleccionar el formato de salida y el preajuste</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Seleccione uno de los últimos preajustes usados o cambie a más preajustes para formatos o dispositivos</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Haga clic para iniciar la conversión</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
</TS>
