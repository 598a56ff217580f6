<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертация</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Автоматически проверять &amp;обновления</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Отправлять в Ordane анонимную статистику использования</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Показывать подсказки и советы</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Конвертация:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Включить &amp;многоядерную обработку</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Включить многоядерную обработку</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Имя выходного файла:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Перезаписывать существующий файл</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Автоматически переименовывать файлы</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>После конвертации:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Открыть папку с результатом</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Воспроизвести звуковое уведомление</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Включить автоматическое &amp;устранение чересстрочности</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Двойная частота кадров</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Включить высокоскоростную конвертацию &amp;без потерь</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Включить &amp;аппаратное ускорение Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Включить &amp;программное ускорение Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Включить ускорение на &amp;GPU NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
</context>
</TS>
