<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Vul het onderstaande formulier in:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Logbestand en systeeminformatie automatisch verzenden</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Of probeer onze livechat voor het snelste antwoord.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>BEZIG MET UPLOADEN...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Of &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;probeer onze livechat&lt;/a&gt; voor het snelste antwoord</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Voer een gebruikersnaam in</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Voer een geldig e-mailadres in</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Informatie verzamelen...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Het ondersteuningsverzoek kon niet worden verzonden.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Gelukt!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
