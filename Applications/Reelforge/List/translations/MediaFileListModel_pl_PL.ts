<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MediaFileListModel</name>
    <message>
        <source>Sorry, failed to open DVD in the folder &quot;%1&quot;</source>
        <translation>Niestety nie udało się otworzyć płyty DVD w folderze &quot;%1&quot;</translation>
    </message>
</context>
</TS>
