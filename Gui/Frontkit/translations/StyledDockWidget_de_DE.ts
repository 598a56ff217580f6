<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>StyledDockWidgetTitlebar</name>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Unpin playlist</source>
        <translation>Wiedergabeliste lösen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::StyledDockWidget</name>
    <message>
        <source>Unpin playlist</source>
        <translation>Wiedergabeliste lösen</translation>
    </message>
</context>
</TS>
