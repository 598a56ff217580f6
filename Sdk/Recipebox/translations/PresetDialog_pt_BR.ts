<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Nome da nova predefinição</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contêiner:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Fluxo %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Tamanho da imagem:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automática</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>tamanho original</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 pixels de altura</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 pixels de largura</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Não foi possível salvar a predefinição.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Não foi possível excluir a predefinição.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Excluir a predefinição &quot;%1&quot;?</translation>
    </message>
</context>
</TS>
