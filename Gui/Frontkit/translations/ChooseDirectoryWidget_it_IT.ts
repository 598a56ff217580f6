<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Usa sempre questo percorso</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
</TS>
