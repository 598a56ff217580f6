<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>元のビデオを表示</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>プリセットで変換した場合のプレビューを表示</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のフレーム</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のフレーム</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>フルスクリーンにする</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>ウィンドウ表示のコントロールパネル</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>音量レベル</translation>
    </message>
</context>
</TS>
