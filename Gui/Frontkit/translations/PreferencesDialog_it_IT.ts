<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Cartella dei file salvati</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Usa sempre questo percorso</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Riproduci il suono &quot;Notify&quot; al termine della divisione</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Apri la cartella di destinazione al termine</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
</context>
</TS>
