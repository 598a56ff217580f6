<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>設定の読み込み中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>アプリケーションを再インストールしてください。</translation>
    </message>
</context>
</TS>
