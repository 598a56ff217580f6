<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Grazie per aver scelto il software Ordane!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Abbiamo sconti
speciali per te!</translation>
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
        <translation>Non voglio ricevere le newsletter di Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Puoi annullare questo abbonamento in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Registrati e continua</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Registrati ora e sarai tra i primi a conoscere le nostre offerte speciali e i nostri saldi.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
</context>
</TS>
