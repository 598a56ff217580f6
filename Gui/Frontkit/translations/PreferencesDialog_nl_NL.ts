<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Taal van de interface</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Map voor opgeslagen bestanden</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Dit pad altijd gebruiken</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Het geluid &quot;Notify&quot; afspelen als het splitsen klaar is</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Uitvoermap openen als het klaar is</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Bestaande bestanden overschrijven</translation>
    </message>
</context>
</TS>
