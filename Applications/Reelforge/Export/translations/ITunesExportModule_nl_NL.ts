<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Helaas kunt u &quot;Toevoegen aan iTunes&quot; niet gebruiken, omdat het programma iTunes niet is gevonden. Installeer het eerst.</translation>
    </message>
</context>
</TS>
