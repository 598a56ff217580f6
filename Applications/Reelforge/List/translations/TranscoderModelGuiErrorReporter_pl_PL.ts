<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Wystąpił nieznany błąd konwersji. Spróbuj wyłączyć akcelerację GPU NVIDIA lub zaktualizować sterownik NVIDIA. Jeśli ten błąd będzie się powtarzał, skontaktuj się z </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Wystąpił nieznany błąd konwersji. Spróbuj wyłączyć akcelerację GPU NVIDIA lub zaktualizować sterownik NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Wystąpił nieznany błąd konwersji. Spróbuj wyłączyć akcelerację Intel&amp;reg; HD Graphics. Jeśli ten błąd będzie się powtarzał, skontaktuj się z </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Wystąpił nieznany błąd konwersji. Spróbuj wyłączyć akcelerację Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Błąd konwersji. Odznacz opcję &quot;Włącz konwersję Velocast&quot; w Preferencjach i spróbuj ponownie. Jeśli ten błąd nadal się pojawia, skontaktuj się z </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Błąd konwersji. Odznacz opcję &quot;Włącz konwersję Velocast&quot; w Preferencjach i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Wystąpił nieznany błąd konwersji. Skontaktuj się z </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Wystąpił nieznany błąd konwersji.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Nie znaleziono wymaganego kodeka MP3. Kliknij &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;łącze&lt;/a&gt;, aby pobrać bezpłatny kodek MP3.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Błąd konwersji: wyjściowy kodek audio AC3 jest obsługiwany tylko dla wejścia AC3. Wybierz inny wyjściowy kodek audio.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Błąd konwersji: nie można skopiować ścieżki audio AC3. Wybierz inny wyjściowy kodek audio.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Podczas otwierania pliku wystąpił błąd. Spróbuj ponownie. Jeśli ten błąd będzie się powtarzał, skontaktuj się z </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Podczas otwierania pliku wystąpił błąd. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Ten plik jest uszkodzony lub chroniony przez DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Ostrzeżenie. Ten plik jest chroniony prawem autorskim i nie może zostać przekonwertowany.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Ostrzeżenie. Nie można wyeksportować pliku</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Ostrzeżenie. Nie można wyeksportować do iTunes, ponieważ nie znaleziono aplikacji iTunes. Najpierw &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;ją zainstaluj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Ostrzeżenie. Nie można użyć opcji &quot;Prześlij do…&quot;, ponieważ nie znaleziono aplikacji Sendwise.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Ostrzeżenie. Nie można użyć opcji &quot;Nagraj DVD&quot;, ponieważ nie znaleziono aplikacji Discwright.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu: żadna ścieżka nie pasuje do wybranego profilu.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu: nieobsługiwany typ ścieżki.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu: typ ścieżki nie jest obsługiwany przez wybrany format.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu: zbyt wiele ścieżek dla wybranego formatu.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Błąd konwersji. Nieprawidłowe ustawienia profilu: kodek nie jest obsługiwany przez wybrany format.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Błąd konwersji. Nie można przekonwertować pliku bez ścieżki audio do formatu audio.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Błąd konwersji. Brak pamięci. Spróbuj zmniejszyć szerokość i wysokość pliku wyjściowego. Jeśli ten błąd nadal się pojawia, skontaktuj się z </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Błąd konwersji. Brak pamięci. Spróbuj zmniejszyć szerokość i wysokość pliku wyjściowego.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Ten plik jest chroniony prawem autorskim i nie może zostać przekonwertowany.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Nie można połączyć wybranych plików, ponieważ niektóre nie mają ścieżki wideo. Upewnij się, że wszystkie pliki zawierają ścieżkę wideo, lub wybierz profil audio.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Nie można połączyć wybranych plików, ponieważ niektóre nie mają ścieżki audio. Upewnij się, że wszystkie pliki zawierają ścieżkę audio, lub wybierz &quot;Bez dźwięku&quot; dla wszystkich plików.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Plików bez ścieżki wideo nie można połączyć w format wideo.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Plików bez ścieżki audio nie można połączyć w format audio.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Wybierz co najmniej dwa pliki do połączenia</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Nie można utworzyć pliku wyjściowego</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Plik wejściowy jest uszkodzony lub nie ma go we wskazanym miejscu.</translation>
    </message>
</context>
</TS>
