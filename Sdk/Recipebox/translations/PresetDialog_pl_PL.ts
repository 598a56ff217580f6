<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Nazwa nowego profilu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Kontener:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Strumień %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Rozmiar obrazu:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Szybkość transmisji:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatyczna</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>rozmiar oryginalny</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 pikseli wysokości</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 pikseli szerokości</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Nie udało się zapisać profilu.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Nie udało się usunąć profilu.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Usunąć profil „%1”?</translation>
    </message>
</context>
</TS>
