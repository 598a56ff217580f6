<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Clique em &quot;Adicionar vídeo&quot;, &quot;Adicionar áudio&quot; ou &quot;Adicionar DVD&quot; e selecione o arquivo de mídia ou o DVD que deseja converter</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Clique para selecionar o formato de saída e a predefinição</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Selecione uma das últimas predefinições usadas ou mude para mais predefinições de formatos ou dispositivos</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Clique para iniciar a conversão</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Não mostrar mais</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
</context>
</TS>
