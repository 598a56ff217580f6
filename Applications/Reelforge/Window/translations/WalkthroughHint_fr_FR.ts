<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Cliquez sur « Ajouter une vidéo », « Ajouter un audio » ou « Ajouter un DVD » et sélectionnez le fichier multimédia ou le DVD à convertir</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Cliquez pour choisir le format de sortie et le préréglage</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Choisissez l’un des derniers préréglages utilisés ou passez à d’autres préréglages pour des formats ou des appareils</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Cliquez pour lancer la conversion</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
</context>
</TS>
