<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>¡Gracias por elegir el software de Ordane!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>¡Tenemos descuentos
especiales para usted!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Nombre completo:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>No quiero recibir boletines de Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Puede cancelar esta suscripción en cualquier momento.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Registrarse y continuar</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Regístrese ahora y será de los primeros en conocer nuestras ofertas especiales y rebajas.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Introduzca un nombre de usuario</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Introduzca una dirección de correo electrónico válida</translation>
    </message>
</context>
</TS>
