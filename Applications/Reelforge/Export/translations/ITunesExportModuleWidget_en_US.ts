<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Add to iTunes</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Send the output files directly to the iTunes media library</translation>
    </message>
</context>
</TS>
