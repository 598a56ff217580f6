<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Exit fullscreen</source>
        <translation>Zakończ tryb pełnoekranowy</translation>
    </message>
</context>
</TS>
