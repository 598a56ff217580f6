<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Cerca automaticamente gli &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Invia a Ordane statistiche d'uso anonime</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Mostra suggerimenti e consigli</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Conversione:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Attiva il supporto &amp;multi-core</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Attiva il supporto multi-core</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nome del file di uscita:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Sovrascrivi il file esistente</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Rinomina automaticamente i file</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Dopo la conversione:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Apri la cartella di uscita</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Riproduci un suono di notifica</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Attiva il &amp;deinterlacciamento automatico</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Doppio fps</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Attiva la conversione rapida senza &amp;perdita</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Attiva l'accelerazione &amp;hardware Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Attiva l'accelerazione &amp;software Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Attiva l'accelerazione &amp;GPU NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Impossibile salvare le preferenze.</translation>
    </message>
</context>
</TS>
