<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Naam van de nieuwe voorinstelling</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensie:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Stream %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Beeldformaat:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitsnelheid:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>oorspronkelijk formaat</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 pixels hoog</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 pixels breed</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>De voorinstelling kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>De voorinstelling kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>De voorinstelling &quot;%1&quot; verwijderen?</translation>
    </message>
</context>
</TS>
