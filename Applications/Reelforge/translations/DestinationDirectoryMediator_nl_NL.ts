<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>De uitvoermap is dezelfde als die van de invoer</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>Ongeldig doelpad. Het pad mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>Ongeldig doelpad. De opgegeven uitvoermap is niet toegankelijk</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>Ongeldig doelpad. Het pad mag de volgende tekens niet bevatten: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Map kiezen</translation>
    </message>
</context>
</TS>
