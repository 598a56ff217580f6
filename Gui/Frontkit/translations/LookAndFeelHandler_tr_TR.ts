<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::LookAndFeelHandler</name>
    <message>
        <source>More Languages...</source>
        <translation>Diğer diller...</translation>
    </message>
</context>
</TS>
