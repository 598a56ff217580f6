<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>OutputSizeSlider</name>
    <message>
        <source>Output Size</source>
        <translation>Uitvoergrootte</translation>
    </message>
    <message>
        <source>Set the preferred output size:</source>
        <translation>Stel de gewenste uitvoergrootte in:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitsnelheid:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</source>
        <translation>&lt;b&gt;Het uitvoerbestand bevat geen mediastromen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</source>
        <translation>&lt;b&gt;Helaas kunt u de uitvoergrootte voor dit formaat niet wijzigen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Onbepaald</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
</context>
</TS>
