<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>Folder wyjściowy jest taki sam jak folder wejściowy</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>Nieprawidłowa ścieżka docelowa. Ścieżka nie może być pusta</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>Nieprawidłowa ścieżka docelowa. Brak dostępu do wskazanego folderu wyjściowego</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>Nieprawidłowa ścieżka docelowa. Ścieżka nie może zawierać następujących znaków: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
</TS>
