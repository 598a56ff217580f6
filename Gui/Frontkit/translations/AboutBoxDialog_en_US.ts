<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Visit homepage</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>Email address has been copied to the clipboard</translation>
    </message>
</context>
</TS>
