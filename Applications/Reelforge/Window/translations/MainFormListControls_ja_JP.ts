<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>ファイルが選択されていません。リストのすべてのファイルを変換するには &lt;b&gt;続行&lt;/b&gt; を、変換を取り消すには &lt;b&gt;キャンセル&lt;/b&gt; をクリックしてください。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>変換を取り消してもよろしいですか？</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>常にはい(&amp;A)</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>変換が完了していません。プログラムを閉じてもよろしいですか？</translation>
    </message>
</context>
</TS>
