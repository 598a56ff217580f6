<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Dosya seçilmedi. Listedeki tüm dosyaları dönüştürmek için &lt;b&gt;Devam&lt;/b&gt; düğmesine, dönüştürmeyi iptal etmek için &lt;b&gt;İptal&lt;/b&gt; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Dönüştürmeyi iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Her zaman evet</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>Dönüştürme tamamlanmadı. Programı kapatmak istediğinizden emin misiniz?</translation>
    </message>
</context>
</TS>
