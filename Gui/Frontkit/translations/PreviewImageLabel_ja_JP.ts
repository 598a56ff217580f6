<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::PreviewImageLabel</name>
    <message>
        <source>Applied effects</source>
        <translation>適用されたエフェクト</translation>
    </message>
</context>
</TS>
