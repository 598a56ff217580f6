<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MediaFileListModel</name>
    <message>
        <source>Sorry, failed to open DVD in the folder &quot;%1&quot;</source>
        <translation>Leider konnte die DVD im Ordner &quot;%1&quot; nicht geöffnet werden</translation>
    </message>
</context>
</TS>
