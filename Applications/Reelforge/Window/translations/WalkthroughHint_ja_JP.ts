<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>「ビデオを追加」、「オーディオを追加」または「DVDを追加」をクリックして、変換するメディアファイルまたはDVDを選択してください</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>クリックして出力形式とプリセットを選択します</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>最近使用したプリセットから選ぶか、形式やデバイス別のその他のプリセットに切り替えてください</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>クリックして変換を開始します</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
</TS>
