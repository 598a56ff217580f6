<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AboutBoxDialog</name>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::AboutBoxDialog</name>
    <message>
        <source>Visit homepage</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Email address has been copied to the clipboard</source>
        <translation>La dirección de correo electrónico se ha copiado al portapapeles</translation>
    </message>
</context>
</TS>
