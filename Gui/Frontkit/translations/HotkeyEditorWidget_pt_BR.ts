<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Pressione a tecla desejada</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Não foi possível registrar o atalho de teclado especificado. Selecione outro.</translation>
    </message>
</context>
</TS>
