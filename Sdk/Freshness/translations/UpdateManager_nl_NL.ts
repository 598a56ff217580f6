<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::UpdateManager</name>
    <message>
        <source>No update service is configured.</source>
        <translation>Er is geen updateservice ingesteld.</translation>
    </message>
</context>
</TS>
