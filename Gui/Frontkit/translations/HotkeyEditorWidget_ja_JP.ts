<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>設定するキーを押してください</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>指定したホットキーを登録できませんでした。別のキーを選択してください。</translation>
    </message>
</context>
</TS>
