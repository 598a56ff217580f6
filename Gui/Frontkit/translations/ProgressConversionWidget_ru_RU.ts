<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Разделение...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Прошло времени: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Осталось времени: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Открыть папку с результатом по завершении</translation>
    </message>
</context>
</TS>
