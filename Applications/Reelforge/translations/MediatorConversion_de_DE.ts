<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Die Konvertierung konnte nicht gestartet werden: Ein unbekannter Fehler ist aufgetreten. Bitte wenden Sie sich an </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Die Konvertierung konnte nicht gestartet werden: Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Die Konvertierung konnte nicht gestartet werden: Es gibt keine Dateien zum Konvertieren.</translation>
    </message>
</context>
</TS>
