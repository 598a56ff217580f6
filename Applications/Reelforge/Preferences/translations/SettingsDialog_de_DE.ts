<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Automatisch nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Anonyme Nutzungsstatistiken an Ordane senden</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Hinweise und Tipps anzeigen</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Konvertieren:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>&amp;Mehrkernunterstützung aktivieren</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Mehrkernunterstützung aktivieren</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Name der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Vorhandene Datei überschreiben</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Dateien automatisch umbenennen</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Nach der Konvertierung:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Benachrichtigungston abspielen</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Automatisches &amp;Deinterlacing aktivieren</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Doppelte Bildrate</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Verlustfreie &amp;Hochgeschwindigkeitskonvertierung aktivieren</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Intel®-&amp;Hardwarebeschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Intel®-&amp;Softwarebeschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>NVIDIA-&amp;GPU-Beschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
