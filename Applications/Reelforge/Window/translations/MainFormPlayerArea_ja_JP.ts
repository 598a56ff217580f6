<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>ファイルを再生できません</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>プレーヤーを隠す</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>プレーヤーを隠す</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>プレーヤーを表示</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>プレーヤーを表示</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>環境設定を表示できません。</translation>
    </message>
</context>
</TS>
