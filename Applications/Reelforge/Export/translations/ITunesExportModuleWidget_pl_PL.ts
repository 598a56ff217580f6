<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Dodaj do iTunes</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Wysyłaj pliki wynikowe bezpośrednio do biblioteki multimediów iTunes</translation>
    </message>
</context>
</TS>
