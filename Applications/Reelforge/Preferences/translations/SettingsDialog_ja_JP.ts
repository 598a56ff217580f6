<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>高速化</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>アップデートを自動的に確認する(&amp;U)</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>匿名の使用統計を Ordane に送信する</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>ヒントとコツを表示する</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>変換:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>マルチコアを使用する(&amp;M)</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>マルチコアを使用する</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>出力ファイル名:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>既存のファイルを上書きする</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>ファイル名を自動的に変更する</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>変換後:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>出力フォルダーを開く</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>通知音を鳴らす</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>自動インターレース解除を有効にする(&amp;D)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>倍フレームレート</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>高速ロスレス変換を有効にする(&amp;L)</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Intel® ハードウェア アクセラレーションを有効にする(&amp;H)</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Intel® ソフトウェア アクセラレーションを有効にする(&amp;S)</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>NVIDIA GPU アクセラレーションを有効にする(&amp;G)</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>環境設定を保存できませんでした。</translation>
    </message>
</context>
</TS>
