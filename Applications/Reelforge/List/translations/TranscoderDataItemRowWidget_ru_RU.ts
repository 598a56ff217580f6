<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;имя файла&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;длительность&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;размер&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Поддерживается быстрое преобразование без потерь</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Используется быстрое преобразование без потерь</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Используется аппаратное ускорение Intel®</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Используется программное ускорение Intel®</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Используется ускорение CUDA</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Нет видео</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Нет аудио</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 байт</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Анализ...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Преобразование...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Ошибка преобразования</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Не открывается</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Защищён</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Ошибка экспорта</translation>
    </message>
</context>
</TS>
