<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>File information</source>
        <translation>ファイル情報</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>ファイル形式:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Video stream</source>
        <translation>ビデオストリーム</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>コーデック:</translation>
    </message>
    <message>
        <source>Width x Height:</source>
        <translation>幅 x 高さ:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>アスペクト比:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>再生時間:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>オーディオストリーム</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>サンプルレート:</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::FileInfoDialog</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
</TS>
