<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Speler losmaken</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Speler sluiten</translation>
    </message>
</context>
</TS>
