<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Vielen Dank, dass Sie sich für Ordane-Software entschieden haben!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Wir haben besondere
Rabatte für Sie!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Vollständiger Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Ich möchte keine Ordane-Newsletter erhalten</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Sie können dieses Abonnement jederzeit kündigen.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Registrieren und fortfahren</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Registrieren Sie sich jetzt und erfahren Sie als Erste von unseren Sonderangeboten und Rabattaktionen.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
</context>
</TS>
