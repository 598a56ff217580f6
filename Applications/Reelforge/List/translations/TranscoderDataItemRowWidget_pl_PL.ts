<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;nazwa pliku&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;czas trwania&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;rozmiar&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Obsługiwana szybka konwersja bezstratna</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Używana jest szybka konwersja bezstratna</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Używana jest akceleracja sprzętowa Intel®</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Używana jest akceleracja programowa Intel®</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Używana jest akceleracja CUDA</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Brak wideo</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Brak dźwięku</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 bajtów</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Analizowanie...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Konwertowanie...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Błąd konwersji</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Chroniony</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Eksportowanie...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Eksport nie powiódł się</translation>
    </message>
</context>
</TS>
