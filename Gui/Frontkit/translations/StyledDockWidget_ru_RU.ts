<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>StyledDockWidgetTitlebar</name>
    <message>
        <source>Playlist</source>
        <translation>Список воспроизведения</translation>
    </message>
    <message>
        <source>Unpin playlist</source>
        <translation>Открепить список воспроизведения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::StyledDockWidget</name>
    <message>
        <source>Unpin playlist</source>
        <translation>Открепить список воспроизведения</translation>
    </message>
</context>
</TS>
