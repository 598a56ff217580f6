<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Dönüştürme başlatılamadı: bilinmeyen bir hata oluştu. Lütfen </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation> ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Dönüştürme başlatılamadı: bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Dönüştürme başlatılamadı: dönüştürülecek dosya yok.</translation>
    </message>
</context>
</TS>
