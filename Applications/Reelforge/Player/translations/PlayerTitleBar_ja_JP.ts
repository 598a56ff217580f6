<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>プレーヤーの固定を解除</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>プレーヤーを閉じる</translation>
    </message>
</context>
</TS>
