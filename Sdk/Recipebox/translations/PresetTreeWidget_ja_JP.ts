<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::PresetTreeWidget</name>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
</context>
</TS>
