<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Abrir DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Todos os arquivos de mídia (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Adicionar vídeo...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Adicionar áudio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Adicionar DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Informações do arquivo...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Remover todos os arquivos?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Todos os arquivos serão removidos da lista.  Tem certeza?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Desculpe, não foi possível alterar a lista.</translation>
    </message>
</context>
</TS>
