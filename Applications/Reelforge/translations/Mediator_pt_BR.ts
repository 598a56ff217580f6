<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Exit fullscreen</source>
        <translation>Sair da tela cheia</translation>
    </message>
</context>
</TS>
