<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>EffectController</name>
    <message>
        <source>The effect could not be changed.</source>
        <translation>Не удалось изменить эффект.</translation>
    </message>
    <message>
        <source>The picture cannot be used as a watermark.</source>
        <translation>Это изображение нельзя использовать как водяной знак.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Настроить видео</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Водяной знак</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Титры</translation>
    </message>
</context>
</TS>
