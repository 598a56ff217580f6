<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>DVD aç</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Klasör ekle</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Tüm medya dosyaları (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video ekle...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Ses ekle...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVD ekle...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tümünü kaldır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Dosya bilgileri...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Tüm dosyalar kaldırılsın mı?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Tüm dosyalar listeden kaldırılacak.  Emin misiniz?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Üzgünüz, liste değiştirilemedi.</translation>
    </message>
</context>
</TS>
