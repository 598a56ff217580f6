<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::UpdateManager</name>
    <message>
        <source>No update service is configured.</source>
        <translation>Nenhum serviço de atualização está configurado.</translation>
    </message>
</context>
</TS>
