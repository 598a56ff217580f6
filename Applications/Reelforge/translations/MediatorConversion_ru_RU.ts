<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Не удалось начать конвертацию: произошла неизвестная ошибка. Пожалуйста, свяжитесь с </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Не удалось начать конвертацию: произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Не удалось начать конвертацию: нет файлов для конвертации.</translation>
    </message>
</context>
</TS>
