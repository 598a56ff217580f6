<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Ouvrir un DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Tous les fichiers multimédias (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Ajouter une vidéo...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Ajouter un audio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Ajouter un DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Informations sur le fichier...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Supprimer tous les fichiers ?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Tous les fichiers seront supprimés de la liste.  Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Désolé, la liste n'a pas pu être modifiée.</translation>
    </message>
</context>
</TS>
