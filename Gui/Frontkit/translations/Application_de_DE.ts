<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Der Pfad des Zielordners darf nicht leer sein</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Der Pfad des Zielordners muss absolut sein</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Auf den angegebenen Zielordner kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Die Einzelheiten wurden in das Protokoll geschrieben.</translation>
    </message>
</context>
</TS>
