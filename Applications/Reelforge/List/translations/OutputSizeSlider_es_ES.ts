<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>OutputSizeSlider</name>
    <message>
        <source>Output Size</source>
        <translation>Tamaño de salida</translation>
    </message>
    <message>
        <source>Set the preferred output size:</source>
        <translation>Defina el tamaño de salida preferido:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</source>
        <translation>&lt;b&gt;El archivo de salida no contiene secuencias multimedia&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lo sentimos, no se puede cambiar el tamaño de salida para este formato&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Indefinida</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Óptima</translation>
    </message>
</context>
</TS>
