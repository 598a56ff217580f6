<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>iTunes に追加</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>出力ファイルを iTunes のメディアライブラリに直接送ります</translation>
    </message>
</context>
</TS>
