<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Gewünschte Taste drücken</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Das angegebene Tastenkürzel konnte nicht registriert werden. Bitte wählen Sie ein anderes.</translation>
    </message>
</context>
</TS>
