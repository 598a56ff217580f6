<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Fai clic su &quot;Aggiungi video&quot;, &quot;Aggiungi audio&quot; o &quot;Aggiungi DVD&quot; e seleziona il file multimediale o il DVD da convertire</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Fai clic per scegliere il formato di uscita e la preimpostazione</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Seleziona una delle ultime preimpostazioni usate o passa ad altre preimpostazioni per formati o dispositivi</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Fai clic per avviare la conversione</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
</TS>
