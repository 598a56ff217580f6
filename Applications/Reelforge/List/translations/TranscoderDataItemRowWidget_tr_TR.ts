<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;dosya adı&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;süre&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;boyut&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Hızlı kayıpsız dönüştürme destekleniyor</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Hızlı kayıpsız dönüştürme kullanılıyor</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Intel® donanım hızlandırması kullanılıyor</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Intel® yazılım hızlandırması kullanılıyor</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>CUDA hızlandırması kullanılıyor</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Video yok</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Dosya yok</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Ses yok</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 bayt</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Dosyalar: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Çözümleniyor...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Dönüştürme hatası</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Açılamıyor</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Korumalı</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Dışa aktarılıyor...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Dışa aktarılamadı</translation>
    </message>
</context>
</TS>
