<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Dosya okunamıyor</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Dosya oynatılamıyor</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Oynatıcıyı Gizle</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Oynatıcıyı gizle</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Oynatıcıyı Göster</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Oynatıcıyı göster</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Tercihler gösterilemiyor.</translation>
    </message>
</context>
</TS>
