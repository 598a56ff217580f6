<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Open DVD</source>
        <translation>Open DVD</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>All Media Files (*.mp4;*.avi;*.mp3;...)</source>
        <translation>All Media Files (*.mp4;*.avi;*.mp3;...)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Add Video...</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Add Audio...</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Add DVD...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>File Information...</source>
        <translation>File Information...</translation>
    </message>
    <message>
        <source>Remove all files?</source>
        <translation>Remove all files?</translation>
    </message>
    <message>
        <source>All files will be removed from the list.  Are you sure?</source>
        <translation>All files will be removed from the list.  Are you sure?</translation>
    </message>
    <message>
        <source>Sorry, the list could not be changed.</source>
        <translation>Sorry, the list could not be changed.</translation>
    </message>
</context>
</TS>
