<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Wszelkie prawa zastrzeżone.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Odwiedź stronę domową</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Adres e-mail został skopiowany do schowka</translation>
    </message>
</context>
</TS>
