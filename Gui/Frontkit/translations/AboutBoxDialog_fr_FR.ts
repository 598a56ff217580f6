<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Visiter le site Web</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>L’adresse e-mail a été copiée dans le presse-papiers</translation>
    </message>
</context>
</TS>
