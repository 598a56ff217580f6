<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Ayarlar yüklenirken sorun oluştu.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Lütfen uygulamayı yeniden yükleyin.</translation>
    </message>
</context>
</TS>
