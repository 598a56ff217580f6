<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Die E-Mail-Adresse wurde in die Zwischenablage kopiert</translation>
    </message>
</context>
</TS>
