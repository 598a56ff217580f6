<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Probleme beim Laden der Einstellungen.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Bitte installieren Sie die Anwendung neu.</translation>
    </message>
</context>
</TS>
