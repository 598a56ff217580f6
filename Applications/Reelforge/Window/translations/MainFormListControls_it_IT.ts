<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Nessun file selezionato. Fai clic su &lt;b&gt;Continua&lt;/b&gt; per convertire tutti i file dell'elenco. Fai clic su &lt;b&gt;Annulla&lt;/b&gt; per annullare la conversione.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Vuoi davvero annullare la conversione?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Sempre sì</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>La conversione non è stata completata. Vuoi davvero chiudere il programma?</translation>
    </message>
</context>
</TS>
