<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>The settings of this preset cannot be opened.</source>
        <translation>De instellingen van deze voorinstelling kunnen niet worden geopend.</translation>
    </message>
</context>
</TS>
