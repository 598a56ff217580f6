<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Impossible de lire la vidéo</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Masquer le lecteur</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Masquer le lecteur</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Afficher le lecteur</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Afficher le lecteur</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Impossible d'afficher les préférences.</translation>
    </message>
</context>
</TS>
