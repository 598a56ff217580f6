<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar a página inicial</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>O endereço de e-mail foi copiado para a área de transferência</translation>
    </message>
</context>
</TS>
