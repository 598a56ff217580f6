<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Sgancia il lettore</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi il lettore</translation>
    </message>
</context>
</TS>
