<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::LookAndFeelHandler</name>
    <message>
        <source>More Languages...</source>
        <translation>Altre lingue...</translation>
    </message>
</context>
</TS>
