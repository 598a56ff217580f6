<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>StyledDockWidgetTitlebar</name>
    <message>
        <source>Playlist</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Unpin playlist</source>
        <translation>Afspeellijst losmaken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::StyledDockWidget</name>
    <message>
        <source>Unpin playlist</source>
        <translation>Afspeellijst losmaken</translation>
    </message>
</context>
</TS>
