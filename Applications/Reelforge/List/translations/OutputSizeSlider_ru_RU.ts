<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>OutputSizeSlider</name>
    <message>
        <source>Output Size</source>
        <translation>Размер на выходе</translation>
    </message>
    <message>
        <source>Set the preferred output size:</source>
        <translation>Задайте желаемый размер выходного файла:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>&lt;b&gt;The are no media streams in output file&lt;/b&gt;</source>
        <translation>&lt;b&gt;В выходном файле нет медиапотоков&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry, You can not change output size for such format&lt;/b&gt;</source>
        <translation>&lt;b&gt;К сожалению, для этого формата нельзя изменить размер выходного файла&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Наилучшее</translation>
    </message>
</context>
</TS>
