<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Проблемы при загрузке настроек.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Переустановите приложение.</translation>
    </message>
</context>
</TS>
