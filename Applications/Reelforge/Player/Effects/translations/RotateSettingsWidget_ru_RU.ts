<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>RotateSettingsWidget</name>
    <message>
        <source>Rotate video</source>
        <translation>Повернуть видео</translation>
    </message>
    <message>
        <source>Rotate CCW</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate CW</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Automatically crop video to fit the frame</source>
        <translation>Автоматически обрезать видео по размеру кадра</translation>
    </message>
    <message>
        <source>Keep original image</source>
        <translation>Сохранить исходное изображение</translation>
    </message>
</context>
</TS>
