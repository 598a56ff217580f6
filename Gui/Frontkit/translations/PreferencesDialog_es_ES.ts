<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Carpeta de archivos guardados</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Usar siempre esta ruta</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Reproducir el sonido «Notify» al terminar la división</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Abrir la carpeta de destino al terminar</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sobrescribir los archivos existentes</translation>
    </message>
</context>
</TS>
