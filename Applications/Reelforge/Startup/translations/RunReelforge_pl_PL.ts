<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problemy z wczytaniem ustawień.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Zainstaluj aplikację ponownie.</translation>
    </message>
</context>
</TS>
