<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L’indirizzo e-mail è stato copiato negli appunti</translation>
    </message>
</context>
</TS>
