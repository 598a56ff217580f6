<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problemas ao carregar as configurações.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Reinstale o aplicativo.</translation>
    </message>
</context>
</TS>
