<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Abrir DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Todos los archivos multimedia (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Añadir vídeo...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Añadir audio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Añadir DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Información del archivo...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>¿Quitar todos los archivos?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Se quitarán todos los archivos de la lista.  ¿Está seguro?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Lo sentimos, no se pudo cambiar la lista.</translation>
    </message>
</context>
</TS>
