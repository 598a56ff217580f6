<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::UpdateManager</name>
    <message>
        <source>No update service is configured.</source>
        <translation>Aucun service de mise à jour n&apos;est configuré.</translation>
    </message>
</context>
</TS>
