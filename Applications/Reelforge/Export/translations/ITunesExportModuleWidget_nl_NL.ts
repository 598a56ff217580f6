<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Toevoegen aan iTunes</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>De uitvoerbestanden rechtstreeks naar de iTunes-mediabibliotheek sturen</translation>
    </message>
</context>
</TS>
