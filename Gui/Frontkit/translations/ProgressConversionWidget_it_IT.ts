<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Divisione in corso...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Tempo trascorso: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Tempo rimanente: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Apri la cartella di destinazione al termine</translation>
    </message>
</context>
</TS>
