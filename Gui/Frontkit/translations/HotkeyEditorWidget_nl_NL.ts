<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Druk op de gewenste toets</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>De opgegeven sneltoets kan niet worden geregistreerd. Kies een andere.</translation>
    </message>
</context>
</TS>
