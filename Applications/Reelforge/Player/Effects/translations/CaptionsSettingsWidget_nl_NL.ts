<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>CaptionsSettingsWidget</name>
    <message>
        <source>Captions</source>
        <translation>Bijschriften</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Text transparency</source>
        <translation>Transparantie van de tekst</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vulling</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Omlijning</translation>
    </message>
</context>
</TS>
