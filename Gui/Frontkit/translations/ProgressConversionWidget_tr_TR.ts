<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Bölünüyor...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>%0</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Geçen süre: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Kalan süre: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Bitince çıktı klasörünü aç</translation>
    </message>
</context>
</TS>
