<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Нажмите «Добавить видео», «Добавить аудио» или «Добавить DVD» и выберите медиафайл или DVD, который хотите конвертировать</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Нажмите, чтобы выбрать выходной формат и предустановку</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Выберите одну из недавно использованных предустановок или перейдите к другим предустановкам для форматов и устройств</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Нажмите, чтобы начать конвертацию</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
</context>
</TS>
