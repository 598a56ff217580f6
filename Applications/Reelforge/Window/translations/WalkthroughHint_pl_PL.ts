<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>WalkthroughHint</name>
    <message>
        <source>Click &quot;Add Video&quot;, &quot;Add Audio&quot; or &quot;Add DVD&quot; and select media file or DVD you want to convert</source>
        <translation>Kliknij „Dodaj wideo”, „Dodaj audio” lub „Dodaj DVD” i wybierz plik multimedialny lub płytę DVD, którą chcesz przekonwertować</translation>
    </message>
    <message>
        <source>Click to select output format and preset</source>
        <translation>Kliknij, aby wybrać format wyjściowy i ustawienie wstępne</translation>
    </message>
    <message>
        <source>Select one of the last used presets or switch to more presets for formats or devices</source>
        <translation>Wybierz jedno z ostatnio używanych ustawień wstępnych lub przejdź do innych ustawień wstępnych dla formatów lub urządzeń</translation>
    </message>
    <message>
        <source>Click to start conversion</source>
        <translation>Kliknij, aby rozpocząć konwersję</translation>
    </message>
    <message>
        <source>Don&apos;t show anymore</source>
        <translation>Nie pokazuj więcej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
</context>
</TS>
