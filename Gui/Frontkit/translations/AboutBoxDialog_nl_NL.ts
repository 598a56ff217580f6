<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Het e-mailadres is naar het klembord gekopieerd</translation>
    </message>
</context>
</TS>
