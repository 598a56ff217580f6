<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Geen bestanden geselecteerd. Klik op &lt;b&gt;Doorgaan&lt;/b&gt; om alle bestanden in de lijst te converteren. Klik op &lt;b&gt;Annuleren&lt;/b&gt; om de conversie te annuleren.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Weet u zeker dat u de conversie wilt annuleren?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Altijd ja</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>De conversie is niet voltooid. Weet u zeker dat u het programma wilt sluiten?</translation>
    </message>
</context>
</TS>
