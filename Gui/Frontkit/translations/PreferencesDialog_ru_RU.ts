<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Папка для сохранения файлов</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Всегда использовать этот путь</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Воспроизвести звук «Notify» по окончании разделения</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Открыть папку с результатом по завершении</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Перезаписывать существующие файлы</translation>
    </message>
</context>
</TS>
