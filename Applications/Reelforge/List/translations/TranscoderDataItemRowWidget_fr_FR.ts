<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;nom du fichier&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;durée&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;taille&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Conversion rapide sans perte prise en charge</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Conversion rapide sans perte en cours</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Accélération matérielle Intel® en cours</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Accélération logicielle Intel® en cours</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Accélération CUDA en cours</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Pas de vidéo</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Pas d&apos;audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Pas de sous-titres</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 octet</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Fichiers : %1</translation>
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
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Conversion...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Erreur de conversion</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exportation...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Échec de l&apos;exportation</translation>
    </message>
</context>
</TS>
