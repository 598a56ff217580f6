<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Dziękujemy za wybranie oprogramowania Ordane!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Mamy dla Ciebie specjalne
rabaty!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Nie chcę otrzymywać biuletynów Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Subskrypcję możesz anulować w dowolnym momencie.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Zarejestruj i kontynuuj</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Zarejestruj się teraz, a jako jeden z pierwszych dowiesz się o naszych ofertach specjalnych i wyprzedażach.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Wprowadź nazwę użytkownika</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Wprowadź prawidłowy adres e-mail</translation>
    </message>
</context>
</TS>
