<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Could not start conversion: unknown error occured. Contact </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, please.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Could not start conversion: unknown error occured.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Could not start conversion: there are no files to be converted.</translation>
    </message>
</context>
</TS>
