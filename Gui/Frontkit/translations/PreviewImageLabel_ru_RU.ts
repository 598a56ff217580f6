<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::PreviewImageLabel</name>
    <message>
        <source>Applied effects</source>
        <translation>Применённые эффекты</translation>
    </message>
</context>
</TS>
