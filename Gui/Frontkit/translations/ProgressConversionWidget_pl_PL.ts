<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dzielenie...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Upłynęło: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>czas</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Pozostało: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Otwórz folder wyjściowy po zakończeniu</translation>
    </message>
</context>
</TS>
