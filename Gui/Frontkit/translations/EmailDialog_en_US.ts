<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Thank you for choosing Ordane software!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>We have special
discounts for you!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Full Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>I don&apos;t want to recieve Ordane newsletters</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>You may cancel this subscription at any time.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Register and continue</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Register now and you will be among the first to know about our special offers and sales.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Please enter username</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Please enter a valid email address</translation>
    </message>
</context>
</TS>
