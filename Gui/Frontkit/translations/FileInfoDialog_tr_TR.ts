<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>File information</source>
        <translation>Dosya bilgileri</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Dosya biçimi:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Video stream</source>
        <translation>Video akışı</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Width x Height:</source>
        <translation>Genişlik x yükseklik:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>En boy oranı:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Kare hızı:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bit hızı:</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Ses akışı</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanallar:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Örnekleme hızı:</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::FileInfoDialog</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 sn</translation>
    </message>
</context>
</TS>
