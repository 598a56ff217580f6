<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Ses yok</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Video yok</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Altyazı ekle...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Altyazı #%1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Dönüştürme hatası (hiçbir akış seçilmedi)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Altyazı dosyası seçin</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Altyazı dosyaları (*.srt *.ass *.ssa);;Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Altyazı dosyaları (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
