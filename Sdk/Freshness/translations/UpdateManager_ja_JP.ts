<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::UpdateManager</name>
    <message>
        <source>No update service is configured.</source>
        <translation>更新サービスが設定されていません。</translation>
    </message>
</context>
</TS>
