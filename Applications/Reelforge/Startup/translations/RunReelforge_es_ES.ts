<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problemas al cargar la configuración.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Vuelva a instalar la aplicación.</translation>
    </message>
</context>
</TS>
