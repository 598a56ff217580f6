<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Pas d&apos;audio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Pas de vidéo</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Pas de sous-titres</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Ajouter des sous-titres...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Sous-titres n° %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Erreur de conversion (aucune piste sélectionnée)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Sélectionner un fichier de sous-titres</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Fichiers de sous-titres (*.srt *.ass *.ssa);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Fichiers de sous-titres (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
