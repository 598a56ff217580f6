<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Ordane::Gui::HotkeyEditorWidget</name>
    <message>
        <source>Press desired key</source>
        <translation>Naciśnij wybrany klawisz</translation>
    </message>
    <message>
        <source>Couldn&apos;t register the specified hot key. Please select a different one.</source>
        <translation>Nie można zarejestrować podanego skrótu klawiszowego. Wybierz inny.</translation>
    </message>
</context>
</TS>
