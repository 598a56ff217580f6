<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Oynatıcıyı ayır</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
</context>
</TS>
