<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::PresetTreeWidget</name>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
</context>
</TS>
