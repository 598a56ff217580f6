<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten. Deaktivieren Sie die NVIDIA-GPU-Beschleunigung oder aktualisieren Sie Ihren NVIDIA-Treiber. Wenn dieser Fehler weiterhin auftritt, wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten. Deaktivieren Sie die NVIDIA-GPU-Beschleunigung oder aktualisieren Sie Ihren NVIDIA-Treiber.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten. Deaktivieren Sie die Intel&amp;reg; HD Graphics-Beschleunigung. Wenn dieser Fehler weiterhin auftritt, wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten. Deaktivieren Sie die Intel&amp;reg; HD Graphics-Beschleunigung.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Konvertierungsfehler. Deaktivieren Sie in den Einstellungen die Option &quot;Velocast-Konvertierung aktivieren&quot; und versuchen Sie es erneut. Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Konvertierungsfehler. Deaktivieren Sie in den Einstellungen die Option &quot;Velocast-Konvertierung aktivieren&quot; und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten. Wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Leider ist ein unbekannter Konvertierungsfehler aufgetreten.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Der benötigte MP3-Codec wurde nicht gefunden. Folgen Sie dem &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;Link&lt;/a&gt;, um den kostenlosen MP3-Codec herunterzuladen.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Konvertierungsfehler: Der AC3-Ausgabecodec wird nur für AC3-Eingaben unterstützt. Wählen Sie einen anderen Audio-Ausgabecodec.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Konvertierungsfehler: Die AC3-Audiospur konnte nicht kopiert werden. Wählen Sie einen anderen Audio-Ausgabecodec.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Beim Öffnen der Datei ist leider ein Fehler aufgetreten. Bitte versuchen Sie es erneut. Wenn dieser Fehler weiterhin auftritt, wenden Sie sich bitte an </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Beim Öffnen der Datei ist leider ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Diese Datei ist leider beschädigt oder DRM-geschützt.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Warnung. Diese Datei ist urheberrechtlich geschützt und kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Warnung. Datei kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Warnung. Export nach iTunes nicht möglich, da die iTunes-Anwendung nicht gefunden wurde. Bitte &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;installieren Sie sie&lt;/a&gt; zuerst.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Warnung. Die Option &quot;Hochladen nach…&quot; kann nicht verwendet werden, da die Sendwise-Anwendung nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Warnung. Die Option &quot;DVD brennen&quot; kann nicht verwendet werden, da die Discwright-Anwendung nicht gefunden wurde.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen: Keine Spur passt zur gewählten Voreinstellung.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen: Nicht unterstützter Spurtyp.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen: Der Spurtyp wird vom gewählten Format nicht unterstützt.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen: Zu viele Spuren für das gewählte Format.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Konvertierungsfehler. Ungültige Voreinstellungen: Der Codec wird vom gewählten Format nicht unterstützt.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Konvertierungsfehler. Eine Datei ohne Audiospur kann leider nicht in ein Audioformat konvertiert werden.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Konvertierungsfehler. Nicht genügend Arbeitsspeicher. Verringern Sie Breite und Höhe der Ausgabedatei. Wenn dieser Fehler weiterhin auftritt, wenden Sie sich an </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Konvertierungsfehler. Nicht genügend Arbeitsspeicher. Verringern Sie Breite und Höhe der Ausgabedatei.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Diese Datei ist leider urheberrechtlich geschützt und kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Die Dateien können nicht zusammengefügt werden, da einigen eine Videospur fehlt. Stellen Sie sicher, dass alle Dateien eine Videospur enthalten, oder wählen Sie eine Audio-Voreinstellung.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Die Dateien können nicht zusammengefügt werden, da einigen eine Audiospur fehlt. Stellen Sie sicher, dass alle Dateien eine Audiospur enthalten, oder wählen Sie für alle Dateien &quot;Kein Audio&quot;.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Dateien ohne Videospur können nicht zu einem Videoformat zusammengefügt werden.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Dateien ohne Audiospur können nicht zu einem Audioformat zusammengefügt werden.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Bitte wählen Sie zum Zusammenfügen zwei oder mehr Dateien aus</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Ausgabedatei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Die Eingabedatei ist beschädigt oder fehlt am angegebenen Ort.</translation>
    </message>
</context>
</TS>
