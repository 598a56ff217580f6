<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Press desired key</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Couldn&apos;t register the specified hot key. Please select a different one.</translation>
    </message>
</context>
</TS>
