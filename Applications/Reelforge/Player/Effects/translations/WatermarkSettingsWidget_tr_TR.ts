<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>WatermarkSettingsWidget</name>
    <message>
        <source>Watermark</source>
        <translation>Filigran</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg *.png *.jpeg)</source>
        <translation>Resimler (*.png *.xpm *.jpg *.png *.jpeg)</translation>
    </message>
</context>
</TS>
