<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Dit pad altijd gebruiken</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Map kiezen</translation>
    </message>
</context>
</TS>
