<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Показать исходное видео</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Показать видео таким, каким оно будет после конвертации</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Перейти в полноэкранный режим</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Панель управления в окне</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Уровень громкости</translation>
    </message>
</context>
</TS>
