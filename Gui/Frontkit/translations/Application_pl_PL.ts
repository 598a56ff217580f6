<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Ścieżka folderu docelowego nie może być pusta</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Ścieżka folderu docelowego musi być bezwzględna</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Brak dostępu do wskazanego folderu docelowego</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Wystąpił nieoczekiwany błąd. Szczegóły zostały zapisane w dzienniku.</translation>
    </message>
</context>
</TS>
