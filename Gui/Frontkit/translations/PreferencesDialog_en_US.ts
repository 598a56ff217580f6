<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Safe file directory</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Always use this path</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Play &quot;Notify&quot; sound when the splitting process is done</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Open output folder when done</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Overwrite existing files</translation>
    </message>
</context>
</TS>
