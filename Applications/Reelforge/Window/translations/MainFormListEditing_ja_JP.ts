<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>DVD を開く</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>すべてのメディアファイル (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>ビデオを追加...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>オーディオを追加...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVD を追加...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>ファイル情報...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>すべてのファイルを削除しますか?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>すべてのファイルがリストから削除されます。  よろしいですか?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>申し訳ありません。リストを変更できませんでした。</translation>
    </message>
</context>
</TS>
