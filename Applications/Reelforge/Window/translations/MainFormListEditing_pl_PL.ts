<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Otwórz DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Wszystkie pliki multimedialne (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Dodaj wideo...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Dodaj audio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Dodaj DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Informacje o pliku...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Usunąć wszystkie pliki?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Wszystkie pliki zostaną usunięte z listy.  Czy na pewno?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Niestety nie udało się zmienić listy.</translation>
    </message>
</context>
</TS>
