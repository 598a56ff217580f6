<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>OutputSizeSlider</name>
    <message>
        <source>Output Size</source>
        <translation>Çıktı boyutu</translation>
    </message>
    <message>
        <source>Set the preferred output size:</source>
        <translation>Tercih edilen çıktı boyutunu ayarlayın:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kalite:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bit hızı:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</source>
        <translation>&lt;b&gt;Çıktı dosyasında medya akışı yok&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</source>
        <translation>&lt;b&gt;Üzgünüz, bu biçim için çıktı boyutunu değiştiremezsiniz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>En iyi</translation>
    </message>
</context>
</TS>
