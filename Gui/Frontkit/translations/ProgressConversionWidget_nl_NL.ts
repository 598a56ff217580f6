<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Bezig met splitsen...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Verstreken tijd: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Resterende tijd: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Uitvoermap openen als het klaar is</translation>
    </message>
</context>
</TS>
