<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::PreviewImageLabel</name>
    <message>
        <source>Applied effects</source>
        <translation>Uygulanan efektler</translation>
    </message>
</context>
</TS>
