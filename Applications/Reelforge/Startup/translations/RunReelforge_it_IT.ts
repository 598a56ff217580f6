<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problemi durante il caricamento delle impostazioni.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Reinstallare l&apos;applicazione.</translation>
    </message>
</context>
</TS>
