<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>Add Subtitle...</source>
        <translation>Adicionar legenda...</translation>
    </message>
    <message>
        <source>Subtitles #%1</source>
        <translation>Legendas nº %1</translation>
    </message>
    <message>
        <source>Conversion error (no streams selected)</source>
        <translation>Erro de conversão (nenhuma faixa selecionada)</translation>
    </message>
    <message>
        <source>Select subtitles file</source>
        <translation>Selecionar arquivo de legendas</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa);;All files (*.*)</source>
        <translation>Arquivos de legenda (*.srt *.ass *.ssa);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Subtitle files (*.srt *.ass *.ssa)</source>
        <translation>Arquivos de legenda (*.srt *.ass *.ssa)</translation>
    </message>
</context>
</TS>
