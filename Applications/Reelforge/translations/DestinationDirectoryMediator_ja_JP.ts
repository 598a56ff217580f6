<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>出力フォルダーは入力ファイルと同じフォルダーです</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>出力先のパスが無効です。パスを空にすることはできません</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>出力先のパスが無効です。指定された出力フォルダーにアクセスできません</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>出力先のパスが無効です。パスに次の文字は使用できません: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>フォルダーを選択</translation>
    </message>
</context>
</TS>
