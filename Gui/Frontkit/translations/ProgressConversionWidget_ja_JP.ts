<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>分割中...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>経過時間: </translation>
    </message>
    <message>
        <source>time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>残り時間: </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>完了したら出力フォルダーを開く</translation>
    </message>
</context>
</TS>
