<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QTranslator</name>
    <message>
        <source>Problems with loading the settings.</source>
        <translation>Problems with loading the settings.</translation>
    </message>
    <message>
        <source>Please reinstall the application.</source>
        <translation>Please reinstall the application.</translation>
    </message>
</context>
</TS>
