<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Папка назначения:</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Всегда использовать этот путь</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Выберите папку</translation>
    </message>
</context>
</TS>
