<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problemen bij het laden van de instellingen.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Installeer de toepassing opnieuw.</translation>
    </message>
</context>
</TS>
