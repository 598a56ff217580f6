<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>OutputSizeSlider</name>
    <message>
        <source>Output Size</source>
        <translation>Output Size</translation>
    </message>
    <message>
        <source>Set the preferred output size:</source>
        <translation>Set the preferred output size:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</source>
        <translation>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Best</translation>
    </message>
</context>
</TS>
