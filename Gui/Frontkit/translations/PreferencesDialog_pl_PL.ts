<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Folder zapisywanych plików</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Zawsze używaj tej ścieżki</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Odtwórz dźwięk „Notify” po zakończeniu dzielenia</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Otwórz folder wyjściowy po zakończeniu</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Zastępuj istniejące pliki</translation>
    </message>
</context>
</TS>
