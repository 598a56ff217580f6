<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> O produkcie</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferencje...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Ukryj</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Ukryj pozostałe</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Zakończ</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Tematy pomocy...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Pokaż pomoc</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Pokaż FAQ</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Odwiedź stronę domową</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Pokaż informacje o programie</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Przenieś na wierzch</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Dodaj wideo...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Dodaj wideo</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Dodaj audio...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informacje o pliku</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Efekt napisu</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Wybierz wszystko</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Styl</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Pokaż odtwarzacz</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> FAQ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Obróć wideo</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Dostosuj wideo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Anuluj zmiany</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Zastosuj efekt do zaznaczonych plików</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Przywróć domyślne ustawienia efektu</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Dodaj folder...</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>AddFolder</source>
        <translation>AddFolder</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Dodaj DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Wstrzymaj</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PlayPause</source>
        <translation>PlayPause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Alt+Enter</source>
        <translation>Alt+Enter</translation>
    </message>
    <message>
        <source>GoFullscreen</source>
        <translation>GoFullscreen</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Tematy pomocy</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Znak wodny</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Pokaż odtwarzacz</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Edycja</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Język</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Motyw</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Nie można odtworzyć pliku</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Ustawienie wstępne:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Opcje ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Miejsce docelowe:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Wybierz folder wyjściowy</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Połącz przekonwertowane pliki</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Konwertuj zaznaczone elementy</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>KONWERTUJ</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Postęp całkowity:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Postęp całkowity</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Upłynęło:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Pozostały czas:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznany</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ZATRZYMAJ</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Dodaj audio</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Dodaj DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Subskrybuj nasz kanał YouTube</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Obserwuj nas w Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Polub nas na Facebooku</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Dołącz do nas na VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Odwiedź stronę domową</translation>
    </message>
</context>
</TS>
