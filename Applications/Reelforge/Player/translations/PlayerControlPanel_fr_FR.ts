<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Afficher la vidéo d’origine</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Afficher l’aperçu tel qu’il sera après conversion avec le préréglage</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Passer en plein écran</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Panneau de contrôle fenêtré</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Niveau du volume</translation>
    </message>
</context>
</TS>
