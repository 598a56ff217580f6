<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Ordner für gespeicherte Dateien</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Diesen Pfad immer verwenden</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Nach dem Teilen den Ton „Notify“ abspielen</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Zielordner nach Abschluss öffnen</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
</context>
</TS>
