<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Zu iTunes hinzufügen</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Die Ausgabedateien direkt an die iTunes-Mediathek senden</translation>
    </message>
</context>
</TS>
