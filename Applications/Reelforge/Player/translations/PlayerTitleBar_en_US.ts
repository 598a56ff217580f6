<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Unpin player</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Close player</translation>
    </message>
</context>
</TS>
