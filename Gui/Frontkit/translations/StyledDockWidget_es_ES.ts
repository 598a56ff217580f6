<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>StyledDockWidgetTitlebar</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Unpin playlist</source>
        <translation>Desanclar la lista de reproducción</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::StyledDockWidget</name>
    <message>
        <source>Unpin playlist</source>
        <translation>Desanclar la lista de reproducción</translation>
    </message>
</context>
</TS>
