<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>音声なし</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>ビデオなし</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>字幕なし</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>字幕を追加...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>字幕 #%1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>変換エラー（ストリームが選択されていません）</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>字幕ファイルを選択</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>字幕ファイル (*.srt *.ass *.ssa);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>字幕ファイル (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
