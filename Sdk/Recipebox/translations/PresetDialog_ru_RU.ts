<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Имя нового профиля</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Контейнер:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Поток %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Размер кадра:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>автоматически</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>исходный размер</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>высота %1 пикс.</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>ширина %1 пикс.</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Не удалось сохранить профиль.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Не удалось удалить профиль.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Удалить профиль «%1»?</translation>
    </message>
</context>
</TS>
