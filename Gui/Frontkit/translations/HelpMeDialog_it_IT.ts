<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Compila il modulo qui sotto:</translation>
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
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Invia automaticamente il file di log e le informazioni di sistema</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Oppure prova la nostra chat dal vivo per la risposta più rapida.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>CARICAMENTO...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Oppure &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;prova la nostra chat dal vivo&lt;/a&gt; per la risposta più rapida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Inserisci un nome utente</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Inserisci un indirizzo e-mail valido</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Raccolta delle informazioni...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Impossibile inviare la richiesta di assistenza.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Inviato!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
