<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Wypełnij poniższy formularz:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Automatycznie wyślij plik dziennika i informacje o systemie</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Lub skorzystaj z czatu na żywo, aby najszybciej uzyskać odpowiedź.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>WYSYŁANIE...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Lub &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;skorzystaj z czatu na żywo&lt;/a&gt;, aby najszybciej uzyskać odpowiedź</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Wprowadź nazwę użytkownika</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Wprowadź prawidłowy adres e-mail</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Zbieranie informacji...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Nie udało się wysłać zgłoszenia do pomocy technicznej.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
