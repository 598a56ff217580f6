<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Verificar &amp;atualizações automaticamente</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Enviar estatísticas de uso anônimas para a Ordane</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Mostrar dicas e sugestões</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Converter:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Ativar o suporte a &amp;vários núcleos</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Ativar o suporte a vários núcleos</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nome do arquivo de saída:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Substituir o arquivo existente</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Renomear arquivos automaticamente</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Após a conversão:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir a pasta de saída</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Tocar som de notificação</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Ativar o &amp;desentrelaçamento automático</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Dobro de fps</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Ativar a conversão rápida sem &amp;perdas</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Ativar a aceleração por &amp;hardware Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Ativar a aceleração por &amp;software Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Ativar a aceleração por &amp;GPU NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Não foi possível salvar as preferências.</translation>
    </message>
</context>
</TS>
