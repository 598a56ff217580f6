<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Help me</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Please fill in the corresponding form below:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Describe:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Automatically send the log file and system information</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Or try our live chat to get the quickest answer.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>UPLOADING...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Please enter username</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Please enter a valid email address</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Collecting info...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>The support request could not be sent.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
