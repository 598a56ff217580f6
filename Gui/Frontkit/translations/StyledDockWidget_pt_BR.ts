<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>StyledDockWidgetTitlebar</name>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Unpin playlist</source>
        <translation>Desafixar a lista de reprodução</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::StyledDockWidget</name>
    <message>
        <source>Unpin playlist</source>
        <translation>Desafixar a lista de reprodução</translation>
    </message>
</context>
</TS>
