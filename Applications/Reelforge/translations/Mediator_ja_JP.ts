<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Exit fullscreen</source>
        <translation>全画面表示を終了</translation>
    </message>
</context>
</TS>
