<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;ファイル名&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;再生時間&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;サイズ&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>高速ロスレス変換に対応</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>高速ロスレス変換を使用中</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Intel® ハードウェア アクセラレーションを使用中</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Intel® ソフトウェア アクセラレーションを使用中</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>CUDA アクセラレーションを使用中</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>ビデオなし</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>オーディオなし</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>字幕なし</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 バイト</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>ファイル数: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>解析中...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>変換エラー</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>開けません</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>保護されています</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>エクスポート中...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>エクスポートに失敗しました</translation>
    </message>
</context>
</TS>
