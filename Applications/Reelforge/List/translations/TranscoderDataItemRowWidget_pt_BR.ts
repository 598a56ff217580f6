<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;nome do arquivo&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;duração&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;tamanho&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Conversão rápida sem perdas disponível</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Conversão rápida sem perdas em uso</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Aceleração por hardware Intel® em uso</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Aceleração por software Intel® em uso</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Aceleração CUDA em uso</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Arquivos: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Analisando...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Convertendo...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Erro de conversão</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Não é possível abrir</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Falha ao exportar</translation>
    </message>
</context>
</TS>
