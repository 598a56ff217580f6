<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>新しいプリセットの名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>コンテナー:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>拡張子:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>ストリーム %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>コーデック:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>画像サイズ:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>高さ %1 ピクセル</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>幅 %1 ピクセル</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>プリセットを保存できませんでした。</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>プリセットを削除できませんでした。</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>プリセット「%1」を削除しますか?</translation>
    </message>
</context>
</TS>
