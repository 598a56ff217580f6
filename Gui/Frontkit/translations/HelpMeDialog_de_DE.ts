<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Bitte füllen Sie das folgende Formular aus:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Protokolldatei und Systeminformationen automatisch senden</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Oder nutzen Sie unseren Live-Chat für die schnellste Antwort.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>WIRD HOCHGELADEN...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Oder &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;nutzen Sie unseren Live-Chat&lt;/a&gt; für die schnellste Antwort</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Bitte geben Sie einen Benutzernamen ein</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Informationen werden gesammelt...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Die Supportanfrage konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
