<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Het pad van de doelmap mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Het pad van de doelmap moet absoluut zijn</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Kan de opgegeven doelmap niet openen</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Er is een onverwachte fout opgetreden. De details zijn in het logboek vastgelegd.</translation>
    </message>
</context>
</TS>
