<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>К сожалению, функцию «Добавить в iTunes» нельзя использовать: приложение iTunes не найдено. Сначала установите его.</translation>
    </message>
</context>
</TS>
