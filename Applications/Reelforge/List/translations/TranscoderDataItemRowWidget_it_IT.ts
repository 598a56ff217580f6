<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;nome file&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;durata&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;dimensione&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Conversione rapida senza perdita supportata</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Conversione rapida senza perdita in uso</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Accelerazione hardware Intel® in uso</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Accelerazione software Intel® in uso</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Accelerazione CUDA in uso</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Nessun video</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Nessun audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 byte</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>File: %1</translation>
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
        <translation>Analisi in corso...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Conversione in corso...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Errore di conversione</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Esportazione in corso...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Esportazione non riuscita</translation>
    </message>
</context>
</TS>
