<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Dosyaların kaydedileceği klasör</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Her zaman bu yolu kullan</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Bölme işlemi bitince &quot;Notify&quot; sesini çal</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Bitince çıktı klasörünü aç</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Var olan dosyaların üzerine yaz</translation>
    </message>
</context>
</TS>
