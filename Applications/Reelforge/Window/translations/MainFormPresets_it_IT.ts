<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>The settings of this preset cannot be opened.</source>
        <translation>Impossibile aprire le impostazioni di questa preimpostazione.</translation>
    </message>
</context>
</TS>
