<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Wybór folderu</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Miejsce docelowe:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Zawsze używaj tej ścieżki</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
</TS>
