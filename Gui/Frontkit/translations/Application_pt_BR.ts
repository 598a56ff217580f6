<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>O caminho da pasta de destino não pode estar vazio</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>O caminho da pasta de destino deve ser absoluto</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Não é possível acessar a pasta de destino especificada</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Ocorreu um erro inesperado. Os detalhes foram gravados no log.</translation>
    </message>
</context>
</TS>
