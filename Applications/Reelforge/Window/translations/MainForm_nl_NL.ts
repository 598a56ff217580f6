<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Over het product</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Voorkeuren...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Controleren op updates</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Verbergen</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Andere verbergen</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Stoppen</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Help-onderwerpen...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Help weergeven</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Veelgestelde vragen weergeven</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Help-onderwerpen</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Website bezoeken</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Info weergeven</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Video toevoegen...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Video toevoegen</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Audio toevoegen...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Bestandsinformatie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Bijschrifteffect</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alles uitvinken</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Stijl</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Speler weergeven</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Video draaien</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Aanpassen</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Video aanpassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Wijzigingen annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Effect toepassen op de geselecteerde bestanden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Effectinstellingen terugzetten naar standaard</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Map toevoegen...</translation>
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
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Dvd toevoegen...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Afspelen/Pauzeren</translation>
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
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Volgend beeld</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Vorig beeld</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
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
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Help-onderwerpen</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Bijschriften</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Watermerk</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Speler weergeven</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Bewerken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Taal</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Thema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Kan het bestand niet afspelen</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Instellingen van de voorinstelling</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Uitvoermap kiezen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Geconverteerde bestanden samenvoegen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Aangevinkte items converteren</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Totale voortgang:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Totale voortgang</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Verstreken tijd:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPPEN</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Audio toevoegen</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Dvd toevoegen</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Abonneer u op ons YouTube-kanaal</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Volg ons op Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Vind ons leuk op Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Volg ons op VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Website bezoeken</translation>
    </message>
</context>
</TS>
