<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Si è verificato un errore di conversione sconosciuto. Prova a disattivare l&apos;accelerazione GPU NVIDIA o ad aggiornare il driver NVIDIA. Se l&apos;errore persiste, contatta </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Si è verificato un errore di conversione sconosciuto. Prova a disattivare l&apos;accelerazione GPU NVIDIA o ad aggiornare il driver NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Si è verificato un errore di conversione sconosciuto. Prova a disattivare l&apos;accelerazione Intel&amp;reg; HD Graphics. Se l&apos;errore persiste, contatta </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Si è verificato un errore di conversione sconosciuto. Prova a disattivare l&apos;accelerazione Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Errore di conversione. Deseleziona l&apos;opzione &quot;Abilita conversione Velocast&quot; nelle Preferenze e riprova. Se continui a visualizzare questo errore, contatta </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Errore di conversione. Deseleziona l&apos;opzione &quot;Abilita conversione Velocast&quot; nelle Preferenze e riprova.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Si è verificato un errore di conversione sconosciuto. Contatta </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, per favore.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Si è verificato un errore di conversione sconosciuto.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Impossibile trovare il codec MP3 necessario. Segui il &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; per scaricare il codec MP3 gratuito.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Errore di conversione: il codec audio di output AC3 è supportato solo per input AC3. Seleziona un altro codec audio di output.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Errore di conversione: impossibile copiare la traccia audio AC3. Seleziona un altro codec audio di output.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Si è verificato un errore durante l&apos;apertura del file. Riprova. Se l&apos;errore persiste, contatta </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Si è verificato un errore durante l&apos;apertura del file. Riprova.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Questo file è danneggiato o protetto da DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Attenzione. Questo file è protetto da copyright e non può essere convertito.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Attenzione. Impossibile esportare il file</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Attenzione. Impossibile esportare in iTunes perché l&apos;applicazione iTunes non è stata trovata. &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;Installala&lt;/a&gt; prima.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Attenzione. Impossibile usare l&apos;opzione &quot;Carica su…&quot; perché l&apos;applicazione Sendwise non è stata trovata.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Attenzione. Impossibile usare l&apos;opzione &quot;Masterizza DVD&quot; perché l&apos;applicazione Discwright non è stata trovata.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide: nessuna traccia è adatta al preset specificato.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide: tipo di traccia non supportato.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide: il tipo di traccia non è supportato dal formato specificato.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide: troppe tracce per il formato specificato.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Errore di conversione. Impostazioni del preset non valide: codec non supportato dal formato specificato.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Errore di conversione. Non è possibile convertire un file senza traccia audio in un formato audio.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Errore di conversione. Memoria insufficiente. Prova a ridurre larghezza e altezza del file di output. Se continui a visualizzare questo errore, contatta </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Errore di conversione. Memoria insufficiente. Prova a ridurre larghezza e altezza del file di output.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Questo file è protetto da copyright e non può essere convertito.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Impossibile unire i file specificati perché ad alcuni manca la traccia video. Verifica che tutti contengano una traccia video o seleziona un preset audio.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Impossibile unire i file specificati perché ad alcuni manca la traccia audio. Verifica che tutti contengano una traccia audio o seleziona &quot;Nessun audio&quot; per tutti i file.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>I file senza traccia video non possono essere uniti in un formato video.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>I file senza traccia audio non possono essere uniti in un formato audio.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Seleziona due o più file da unire</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Impossibile creare il file di output</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Il file di input è danneggiato o non si trova nel percorso specificato.</translation>
    </message>
</context>
</TS>
