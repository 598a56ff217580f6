<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Klicken Sie auf „Video hinzufügen“, „Audio hinzufügen“ oder „DVD hinzufügen“ und wählen Sie die Mediendatei oder DVD aus, die Sie konvertieren möchten</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Klicken Sie hier, um Ausgabeformat und Voreinstellung zu wählen</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Wählen Sie eine der zuletzt verwendeten Voreinstellungen oder wechseln Sie zu weiteren Voreinstellungen für Formate oder Geräte</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Klicken Sie hier, um die Konvertierung zu starten</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
</TS>
