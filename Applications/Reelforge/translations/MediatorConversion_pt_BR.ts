<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Não foi possível iniciar a conversão: ocorreu um erro desconhecido. Entre em contato com </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, por favor.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Não foi possível iniciar a conversão: ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Não foi possível iniciar a conversão: não há arquivos para converter.</translation>
    </message>
</context>
</TS>
