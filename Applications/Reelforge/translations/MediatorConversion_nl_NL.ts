<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Kan de conversie niet starten: er is een onbekende fout opgetreden. Neem contact op met </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Kan de conversie niet starten: er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Kan de conversie niet starten: er zijn geen bestanden om te converteren.</translation>
    </message>
</context>
</TS>
