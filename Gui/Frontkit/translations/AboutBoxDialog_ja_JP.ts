<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>ホームページを表示</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>メールアドレスをクリップボードにコピーしました</translation>
    </message>
</context>
</TS>
