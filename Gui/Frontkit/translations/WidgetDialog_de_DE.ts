<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>WidgetDialog</name>
    <message>
        <source>WidgetDialog</source>
        <translation>Dialogfenster</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::WidgetDialog</name>
    <message>
        <source>The entry could not be checked.</source>
        <translation>Die Eingabe konnte nicht geprüft werden.</translation>
    </message>
</context>
</TS>
