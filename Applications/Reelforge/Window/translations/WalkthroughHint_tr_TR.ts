<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>&quot;Video Ekle&quot;, &quot;Ses Ekle&quot; veya &quot;DVD Ekle&quot; düğmesine tıklayın ve dönüştürmek istediğiniz medya dosyasını veya DVD&apos;yi seçin</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Çıkış biçimini ve ön ayarı seçmek için tıklayın</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Son kullanılan ön ayarlardan birini seçin veya biçimler ya da cihazlar için daha fazla ön ayara geçin</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Dönüştürmeyi başlatmak için tıklayın</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
</context>
</TS>
