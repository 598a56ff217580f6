<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Exit fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
</context>
</TS>
