<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Desculpe, não é possível usar &quot;Adicionar ao iTunes&quot; porque o aplicativo iTunes não foi encontrado. Instale-o primeiro.</translation>
    </message>
</context>
</TS>
