<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Klik op &quot;Video toevoegen&quot;, &quot;Audio toevoegen&quot; of &quot;Dvd toevoegen&quot; en selecteer het mediabestand of de dvd die u wilt converteren</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Klik om het uitvoerformaat en de voorinstelling te kiezen</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Kies een van de laatst gebruikte voorinstellingen of schakel over naar meer voorinstellingen voor formaten of apparaten</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Klik om de conversie te starten</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Niet meer weergeven</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
</context>
</TS>
