<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Dvd openen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Alle mediabestanden (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video toevoegen...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Audio toevoegen...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Dvd toevoegen...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Bestandsinformatie...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Alle bestanden verwijderen?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Alle bestanden worden uit de lijst verwijderd.  Weet u het zeker?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Helaas kon de lijst niet worden gewijzigd.</translation>
    </message>
</context>
</TS>
