<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>The settings of this preset cannot be opened.</source>
        <translation>Die Einstellungen dieser Voreinstellung können nicht geöffnet werden.</translation>
    </message>
</context>
</TS>
