<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>Добавить в iTunes</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Отправлять готовые файлы прямо в медиатеку iTunes</translation>
    </message>
</context>
</TS>
