<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Er is een onbekende conversiefout opgetreden. Schakel NVIDIA GPU-versnelling uit of werk uw NVIDIA-stuurprogramma bij. Als deze fout blijft optreden, neem dan contact op met </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Er is een onbekende conversiefout opgetreden. Schakel NVIDIA GPU-versnelling uit of werk uw NVIDIA-stuurprogramma bij.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Er is een onbekende conversiefout opgetreden. Schakel Intel&amp;reg; HD Graphics-versnelling uit. Als deze fout blijft optreden, neem dan contact op met </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Er is een onbekende conversiefout opgetreden. Schakel Intel&amp;reg; HD Graphics-versnelling uit.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Conversiefout. Schakel de optie &quot;Velocast-conversie inschakelen&quot; uit in Voorkeuren en probeer het opnieuw. Als u deze fout blijft zien, neem dan contact op met </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Conversiefout. Schakel de optie &quot;Velocast-conversie inschakelen&quot; uit in Voorkeuren en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Er is een onbekende conversiefout opgetreden. Neem contact op met </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Er is een onbekende conversiefout opgetreden.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>De benodigde MP3-codec is niet gevonden. Volg de &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; om de gratis MP3-codec te downloaden.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Conversiefout: de AC3-uitvoeraudiocodec wordt alleen ondersteund voor AC3-invoer. Kies een andere uitvoeraudiocodec.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Conversiefout: de AC3-audiostroom kon niet worden gekopieerd. Kies een andere uitvoeraudiocodec.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Er is een fout opgetreden bij het openen van het bestand. Probeer het opnieuw. Als deze fout blijft optreden, neem dan contact op met </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Er is een fout opgetreden bij het openen van het bestand. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Dit bestand is beschadigd of met DRM beveiligd.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Waarschuwing. Dit bestand is auteursrechtelijk beschermd en kan niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Waarschuwing. Kan bestand niet exporteren</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Waarschuwing. Kan niet naar iTunes exporteren omdat de iTunes-toepassing niet is gevonden. &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;Installeer deze&lt;/a&gt; eerst.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Waarschuwing. Kan de optie &quot;Uploaden naar…&quot; niet gebruiken omdat de Sendwise-toepassing niet is gevonden.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Waarschuwing. Kan de optie &quot;Dvd branden&quot; niet gebruiken omdat de Discwright-toepassing niet is gevonden.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen: geen enkele stroom past bij de opgegeven voorinstelling.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen: niet-ondersteund stroomtype.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen: het stroomtype wordt niet ondersteund door de opgegeven indeling.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen: te veel stromen voor de opgegeven indeling.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Conversiefout. Ongeldige voorinstellingen: codec wordt niet ondersteund door de opgegeven indeling.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Conversiefout. Een bestand zonder audiostroom kan niet naar een audio-indeling worden geconverteerd.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Conversiefout. Onvoldoende geheugen. Verklein de breedte en hoogte van het uitvoerbestand. Als u deze fout blijft zien, neem dan contact op met </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Conversiefout. Onvoldoende geheugen. Verklein de breedte en hoogte van het uitvoerbestand.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Dit bestand is auteursrechtelijk beschermd en kan niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>De opgegeven bestanden kunnen niet worden samengevoegd, omdat sommige geen videostroom hebben. Zorg dat alle bestanden een videostroom bevatten of kies een audiovoorinstelling.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>De opgegeven bestanden kunnen niet worden samengevoegd, omdat sommige geen audiostroom hebben. Zorg dat alle bestanden een audiostroom bevatten of kies &quot;Geen audio&quot; voor alle bestanden.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Bestanden zonder videostroom kunnen niet worden samengevoegd tot een video-indeling.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Bestanden zonder audiostroom kunnen niet worden samengevoegd tot een audio-indeling.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Selecteer twee of meer bestanden om samen te voegen</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Kan uitvoerbestand niet maken</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Het invoerbestand is beschadigd of ontbreekt op de opgegeven locatie.</translation>
    </message>
</context>
</TS>
