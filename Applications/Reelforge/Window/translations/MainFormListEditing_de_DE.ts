<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>DVD öffnen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Alle Mediendateien (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video hinzufügen...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Audio hinzufügen...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVD hinzufügen...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Dateiinformationen...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Alle Dateien entfernen?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Alle Dateien werden aus der Liste entfernt.  Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Die Liste konnte leider nicht geändert werden.</translation>
    </message>
</context>
</TS>
