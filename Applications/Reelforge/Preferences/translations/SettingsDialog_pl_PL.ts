<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwersja</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Automatycznie sprawdzaj &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Wysyłaj do Ordane anonimowe statystyki użycia</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Pokazuj wskazówki i porady</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Konwersja:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Włącz obsługę &amp;wielu rdzeni</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Włącz obsługę wielu rdzeni</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nazwa pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Zastąp istniejący plik</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Automatycznie zmieniaj nazwy plików</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Po konwersji:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Otwórz folder wyjściowy</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Odtwórz dźwięk powiadomienia</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Włącz automatyczne &amp;usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Podwójna liczba klatek</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Włącz szybką konwersję &amp;bezstratną</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Włącz przyspieszenie &amp;sprzętowe Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Włącz przyspieszenie &amp;programowe Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Włącz przyspieszenie &amp;GPU NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Nie udało się zapisać preferencji.</translation>
    </message>
</context>
</TS>
