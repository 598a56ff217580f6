<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Не удаётся воспроизвести файл</translation>
    </message>
    <message>
        <source>Hide Player</source>
        <translation>Скрыть плеер</translation>
    </message>
    <message>
        <source>Hide player</source>
        <translation>Скрыть плеер</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Показать плеер</translation>
    </message>
    <message>
        <source>Show player</source>
        <translation>Показать плеер</translation>
    </message>
    <message>
        <source>The preferences cannot be shown.</source>
        <translation>Не удаётся открыть настройки.</translation>
    </message>
</context>
</TS>
