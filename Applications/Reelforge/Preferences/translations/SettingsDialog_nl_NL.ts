<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Versnelling</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Automatisch controleren op &amp;updates</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Anonieme gebruiksstatistieken naar Ordane sturen</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Hints en tips tonen</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Converteren:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>&amp;Multicore-ondersteuning inschakelen</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Multicore-ondersteuning inschakelen</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Naam van het uitvoerbestand:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Bestaand bestand overschrijven</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Bestanden automatisch hernoemen</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Na het converteren:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Uitvoermap openen</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Meldingsgeluid afspelen</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Automatisch &amp;deïnterlacen inschakelen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Dubbele fps</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Snelle &amp;verliesvrije conversie inschakelen</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Intel®-&amp;hardwareversnelling inschakelen</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Intel®-&amp;softwareversnelling inschakelen</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>NVIDIA-&amp;GPU-versnelling inschakelen</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>De voorkeuren konden niet worden opgeslagen.</translation>
    </message>
</context>
</TS>
