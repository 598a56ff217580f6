<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Открыть DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>Все медиафайлы (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Добавить видео...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Добавить аудио...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Добавить DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>Информация о файле...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Удалить все файлы?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>Все файлы будут удалены из списка.  Вы уверены?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>К сожалению, не удалось изменить список.</translation>
    </message>
</context>
</TS>
