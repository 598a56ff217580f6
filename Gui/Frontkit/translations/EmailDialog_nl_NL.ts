<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Bedankt dat u voor Ordane-software hebt gekozen!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>We hebben speciale
kortingen voor u!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Volledige naam:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Ik wil geen nieuwsbrieven van Ordane ontvangen</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>U kunt dit abonnement op elk moment opzeggen.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Registreren en doorgaan</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Registreer u nu en hoor als een van de eersten over onze speciale aanbiedingen en uitverkopen.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Voer een gebruikersnaam in</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Voer een geldig e-mailadres in</translation>
    </message>
</context>
</TS>
