<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Obrigado por escolher o software da Ordane!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Temos descontos
especiais para você!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Nome completo:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Não quero receber boletins da Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Você pode cancelar esta assinatura a qualquer momento.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Cadastrar e continuar</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Cadastre-se agora e seja um dos primeiros a saber das nossas ofertas especiais e promoções.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Digite o nome de usuário</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Digite um endereço de e-mail válido</translation>
    </message>
</context>
</TS>
