<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>İstediğiniz tuşa basın</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Belirtilen kısayol tuşu kaydedilemedi. Lütfen farklı bir tuş seçin.</translation>
    </message>
</context>
</TS>
