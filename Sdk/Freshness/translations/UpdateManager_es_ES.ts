<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::UpdateManager</name>
    <message>
        <source>No update service is configured.</source>
        <translation>No hay ningún servicio de actualizaciones configurado.</translation>
    </message>
</context>
</TS>
