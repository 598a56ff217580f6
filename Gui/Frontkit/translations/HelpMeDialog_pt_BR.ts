<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Preencha o formulário abaixo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Enviar automaticamente o arquivo de log e as informações do sistema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Ou experimente nosso chat ao vivo para obter a resposta mais rápida.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>ENVIANDO...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Ou &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;experimente nosso chat ao vivo&lt;/a&gt; para obter a resposta mais rápida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Digite um nome de usuário</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Coletando informações...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Não foi possível enviar a solicitação de suporte.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Sucesso!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
