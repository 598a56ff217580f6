<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Nom du nouveau préréglage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Conteneur :</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extension :</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Flux %1 :</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Taille de l'image :</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>taille d'origine</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 pixels de haut</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 pixels de large</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Le préréglage n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Le préréglage n'a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Supprimer le préréglage « %1 » ?</translation>
    </message>
</context>
</TS>
