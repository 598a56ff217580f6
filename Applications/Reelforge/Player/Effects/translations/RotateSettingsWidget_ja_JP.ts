<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>ビデオを回転</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>フレームに合わせてビデオを自動的にトリミング</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>元の画像を保持</translation>
    </message>
</context>
</TS>
