<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Appuyez sur la touche souhaitée</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Impossible d&apos;enregistrer le raccourci clavier indiqué. Veuillez en choisir un autre.</translation>
    </message>
</context>
</TS>
