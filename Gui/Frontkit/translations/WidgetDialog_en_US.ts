<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>WidgetDialog</name>
    <message>
        <source>WidgetDialog</source>
        <translation>WidgetDialog</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::WidgetDialog</name>
    <message>
        <source>The entry could not be checked.</source>
        <translation>The entry could not be checked.</translation>
    </message>
</context>
</TS>
