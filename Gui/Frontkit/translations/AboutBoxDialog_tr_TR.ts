<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Ana sayfayı ziyaret et</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>E-posta adresi panoya kopyalandı</translation>
    </message>
</context>
</TS>
