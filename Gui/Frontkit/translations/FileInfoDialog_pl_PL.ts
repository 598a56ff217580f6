<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>File information</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Format pliku:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Video stream</source>
        <translation>Strumień wideo</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Kodek:</translation>
    </message>
    <message>
        <source>Width x Height:</source>
        <translation>Szerokość x wysokość:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporcje obrazu:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Liczba klatek na sekundę:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Strumień audio</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::FileInfoDialog</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
</TS>
