<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Klasör seç</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Hedef:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Her zaman bu yolu kullan</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Klasör seçin</translation>
    </message>
</context>
</TS>
