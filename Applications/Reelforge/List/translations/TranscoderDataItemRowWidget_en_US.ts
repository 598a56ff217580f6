<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;filename&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;duration&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;size&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>High-speed lossless conversion supported</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>High speed lossless conversion is in use</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Intel® Hardware acceleration is in use</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Intel® Software acceleration is in use</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>CUDA acceleration is in use</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>No Video</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>No Files</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>No Audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>No Subtitles</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 Bytes</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Files: %1</translation>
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
        <translation>Analyzing...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Transcoding error</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Cannot Open</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Protected</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exporting...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Failed to export</translation>
    </message>
</context>
</TS>
