<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>出力プレビュー</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>入力プレビュー</translation>
    </message>
</context>
</TS>
