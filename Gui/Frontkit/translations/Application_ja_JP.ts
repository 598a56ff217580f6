<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>保存先フォルダーのパスを空にすることはできません</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>保存先フォルダーのパスは絶対パスである必要があります</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>指定された保存先フォルダーにアクセスできません</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>予期しないエラーが発生しました。詳細はログに記録されました。</translation>
    </message>
</context>
</TS>
