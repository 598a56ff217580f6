<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Wird geteilt...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Verstrichene Zeit: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Verbleibende Zeit: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Zielordner nach Abschluss öffnen</translation>
    </message>
</context>
</TS>
