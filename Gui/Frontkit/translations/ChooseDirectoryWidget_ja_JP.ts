<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>常にこのパスを使用する</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
</TS>
