<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;bestandsnaam&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;duur&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;grootte&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Snelle verliesvrije conversie ondersteund</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Snelle verliesvrije conversie in gebruik</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Intel® hardwareversnelling in gebruik</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Intel® softwareversnelling in gebruik</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>CUDA-versnelling in gebruik</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Geen video</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Geen bestanden</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Geen audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Geen ondertitels</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Bestanden: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Analyseren...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Converteren...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Conversiefout</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Kan niet openen</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Beveiligd</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exporteren mislukt</translation>
    </message>
</context>
</TS>
