<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Über das Produkt</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Einstellungen...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Nach Updates suchen</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Ausblenden</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Andere ausblenden</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Hilfethemen...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>FAQ anzeigen</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Nach vorne bringen</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video hinzufügen...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Audio hinzufügen...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Beschriftungseffekt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Stil</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Player anzeigen</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> FAQ</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Video drehen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Video anpassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Effekt auf die ausgewählten Dateien anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Effekteinstellungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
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
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>DVD hinzufügen...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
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
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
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
        <translation>Vollbild</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Hilfethemen</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Player anzeigen</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bearbeiten</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Sprache</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Design</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Die Datei kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voreinstellung:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Einstellungen der Voreinstellung</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Konvertierte Dateien zusammenfügen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Markierte Einträge konvertieren</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Gesamtfortschritt:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Verstrichene Zeit:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Audio hinzufügen</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>DVD hinzufügen</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Abonnieren Sie unseren YouTube-Kanal</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Folgen Sie uns auf Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Besuchen Sie uns auf Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Besuchen Sie uns auf VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Homepage besuchen</translation>
    </message>
</context>
</TS>
