<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Apri DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Tutti i file multimediali (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Aggiungi video...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Aggiungi audio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Aggiungi DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Informazioni sul file...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Rimuovere tutti i file?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Tutti i file verranno rimossi dall'elenco.  Sei sicuro?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Spiacenti, non è stato possibile modificare l'elenco.</translation>
    </message>
</context>
</TS>
