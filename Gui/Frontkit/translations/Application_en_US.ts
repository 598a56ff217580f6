<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Destination folder path cannot be empty</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Destination folder path must be absolute</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Can&apos;t access the specified destination folder</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>An unexpected error has occurred. The details have been written to the log.</translation>
    </message>
</context>
</TS>
