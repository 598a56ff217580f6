<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Открепить плеер</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
</context>
</TS>
