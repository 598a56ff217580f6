<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>ProgressConversionWidget</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Splitting...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Elapsed Time: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Remaining Time: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Open output folder when done</translation>
    </message>
</context>
</TS>
