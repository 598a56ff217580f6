<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Ön ayarlar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Yeni ön ayarın adı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Kapsayıcı:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Uzantı:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Akış %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Görüntü boyutu:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bit hızı:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>otomatik</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>özgün boyut</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 piksel yükseklik</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 piksel genişlik</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Ön ayar kaydedilemedi.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Ön ayar silinemedi.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; ön ayarı silinsin mi?</translation>
    </message>
</context>
</TS>
