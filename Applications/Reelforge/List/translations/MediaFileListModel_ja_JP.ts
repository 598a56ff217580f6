<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MediaFileListModel</name>
    <message>
        <source>Sorry, failed to open DVD in the folder &quot;%1&quot;</source>
        <translation>申し訳ありません。フォルダー &quot;%1&quot; の DVD を開けませんでした</translation>
    </message>
</context>
</TS>
