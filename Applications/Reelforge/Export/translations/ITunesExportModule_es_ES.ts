<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Lo sentimos, no puede usar «Añadir a iTunes» porque no se encuentra la aplicación iTunes. Instálela primero.</translation>
    </message>
</context>
</TS>
