<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>インターフェイスの言語</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>ファイルの保存先フォルダー</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>常にこのパスを使用する</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>分割が完了したら「Notify」サウンドを再生する</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>完了したら出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>既存のファイルを上書きする</translation>
    </message>
</context>
</TS>
