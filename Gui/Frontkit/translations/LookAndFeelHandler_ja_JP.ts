<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::LookAndFeelHandler</name>
    <message>
        <source>More Languages...</source>
        <translation>その他の言語...</translation>
    </message>
</context>
</TS>
