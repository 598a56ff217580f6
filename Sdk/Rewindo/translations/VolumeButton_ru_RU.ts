<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::VolumeButton</name>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Turn the sound off or on</source>
        <translation>Выключить или включить звук</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Громкость: %1%</translation>
    </message>
</context>
</TS>
