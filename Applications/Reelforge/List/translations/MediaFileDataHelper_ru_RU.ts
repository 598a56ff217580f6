<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Без видео</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Без субтитров</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Добавить субтитры...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Субтитры №%1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Ошибка конвертации (не выбрано ни одной дорожки)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Выберите файл субтитров</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Файлы субтитров (*.srt *.ass *.ssa);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Файлы субтитров (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
