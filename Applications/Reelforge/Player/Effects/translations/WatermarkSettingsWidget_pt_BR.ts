<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>WatermarkSettingsWidget</name>
    <message>
        <source>Watermark</source>
        <translation>Marca d'água</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Images (*.png *.xpm *.jpg *.png *.jpeg)</source>
        <translation>Imagens (*.png *.xpm *.jpg *.png *.jpeg)</translation>
    </message>
</context>
</TS>
