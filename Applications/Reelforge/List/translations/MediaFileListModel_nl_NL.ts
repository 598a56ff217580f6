<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MediaFileListModel</name>
    <message>
        <source>Sorry, failed to open DVD in the folder &quot;%1&quot;</source>
        <translation>Helaas kon de dvd in de map &quot;%1&quot; niet worden geopend</translation>
    </message>
</context>
</TS>
