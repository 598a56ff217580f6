<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Dividindo...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Tempo decorrido: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>tempo</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Tempo restante: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Abrir a pasta de saída ao terminar</translation>
    </message>
</context>
</TS>
