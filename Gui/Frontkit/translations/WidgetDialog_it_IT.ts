<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>WidgetDialog</name>
    <message>
        <source>WidgetDialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::WidgetDialog</name>
    <message>
        <source>The entry could not be checked.</source>
        <translation>Non è stato possibile verificare i dati inseriti.</translation>
    </message>
</context>
</TS>
