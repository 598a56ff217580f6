<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Odepnij odtwarzacz</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
</context>
</TS>
