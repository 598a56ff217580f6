<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>変換を開始できませんでした: 不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>, please.</source>
        <translation> までお問い合わせください。</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>変換を開始できませんでした: 不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>変換を開始できませんでした: 変換するファイルがありません。</translation>
    </message>
</context>
</TS>
