<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>„Zu iTunes hinzufügen“ kann leider nicht verwendet werden, da das Programm iTunes nicht gefunden wurde. Bitte installieren Sie es zuerst.</translation>
    </message>
</context>
</TS>
