<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Путь к папке назначения не может быть пустым</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Путь к папке назначения должен быть абсолютным</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Нет доступа к указанной папке назначения</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Произошла непредвиденная ошибка. Подробности записаны в журнал.</translation>
    </message>
</context>
</TS>
