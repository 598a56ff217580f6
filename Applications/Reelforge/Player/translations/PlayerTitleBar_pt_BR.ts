<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Desafixar o player</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fechar o player</translation>
    </message>
</context>
</TS>
