<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>WidgetDialog</name>
    <message>
        <source>WidgetDialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::WidgetDialog</name>
    <message>
        <source>The entry could not be checked.</source>
        <translation>Nie udało się sprawdzić wprowadzonych danych.</translation>
    </message>
</context>
</TS>
