<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Dossier d&apos;enregistrement des fichiers</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Toujours utiliser ce chemin</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions à effectuer</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Jouer le son « Notify » à la fin du découpage</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Ouvrir le dossier de sortie à la fin</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Écraser les fichiers existants</translation>
    </message>
</context>
</TS>
