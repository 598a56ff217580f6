<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;Dateiname&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;Dauer&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;Größe&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Schnelle verlustfreie Konvertierung möglich</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Schnelle verlustfreie Konvertierung aktiv</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Intel® Hardwarebeschleunigung aktiv</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Intel® Softwarebeschleunigung aktiv</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>CUDA-Beschleunigung aktiv</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Kein Video</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Kein Audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 Byte</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Dateien: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Wird analysiert...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Wird konvertiert...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Konvertierungsfehler</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
</TS>
