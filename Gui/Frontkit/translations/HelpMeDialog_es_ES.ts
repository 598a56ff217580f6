<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Rellene el siguiente formulario:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Enviar automáticamente el archivo de registro y la información del sistema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>O pruebe nuestro chat en vivo para obtener la respuesta más rápida.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>SUBIENDO...</translation>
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
        <translation>O &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;pruebe nuestro chat en vivo&lt;/a&gt; para obtener la respuesta más rápida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Introduzca un nombre de usuario</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Introduzca una dirección de correo electrónico válida</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Recopilando información...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>No se pudo enviar la solicitud de soporte.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
