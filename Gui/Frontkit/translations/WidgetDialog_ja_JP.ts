<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>WidgetDialog</name>
    <message>
        <source>WidgetDialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::WidgetDialog</name>
    <message>
        <source>The entry could not be checked.</source>
        <translation>入力内容を確認できませんでした。</translation>
    </message>
</context>
</TS>
