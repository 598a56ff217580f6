<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Player lösen</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
</context>
</TS>
