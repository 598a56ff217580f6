<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MainFormClass</name>
    <message>
        <source>Ordane Reelforge</source>
        <translation>Ordane Reelforge</translation>
    </message>
    <message>
        <source> About product</source>
        <translation> Informazioni sul prodotto</translation>
    </message>
    <message>
        <source> Preferences...</source>
        <translation> Preferenze...</translation>
    </message>
    <message>
        <source> Check for Updates</source>
        <translation> Verifica aggiornamenti</translation>
    </message>
    <message>
        <source> Hide</source>
        <translation> Nascondi</translation>
    </message>
    <message>
        <source> Hide Others</source>
        <translation> Nascondi altre</translation>
    </message>
    <message>
        <source> Quit</source>
        <translation> Esci</translation>
    </message>
    <message>
        <source>Help Topics...</source>
        <translation>Argomenti della guida...</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostra la guida</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Show FAQ</source>
        <translation>Mostra le domande frequenti</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Show about</source>
        <translation>Mostra le informazioni</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Add Video...</source>
        <translation>Aggiungi video...</translation>
    </message>
    <message>
        <source>Add Video</source>
        <translation>Aggiungi video</translation>
    </message>
    <message>
        <source>Add Audio...</source>
        <translation>Aggiungi audio...</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informazioni sul file</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Caption effect</source>
        <translation>Effetto didascalia</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Spunta tutto</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Togli tutte le spunte</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source> Style</source>
        <translation> Stile</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> Show Player</source>
        <translation> Mostra il lettore</translation>
    </message>
    <message>
        <source> FAQ</source>
        <translation> Domande frequenti</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotate video</source>
        <translation>Ruota il video</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Adjust video</source>
        <translation>Regola il video</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel changes</source>
        <translation>Annulla le modifiche</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply effect to selected files</source>
        <translation>Applica l’effetto ai file selezionati</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset effect settings to default</source>
        <translation>Ripristina le impostazioni predefinite dell’effetto</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Aggiungi cartella...</translation>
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
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add DVD...</source>
        <translation>Aggiungi DVD...</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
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
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>NextFrame</source>
        <translation>NextFrame</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>PrevFrame</source>
        <translation>PrevFrame</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source> Help Topics</source>
        <translation> Argomenti della guida</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Didascalie</translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>horizontalSeparator</source>
        <translation>horizontalSeparator</translation>
    </message>
    <message>
        <source>Show Player</source>
        <translation>Mostra il lettore</translation>
    </message>
    <message>
        <source>MacOSMenu</source>
        <translation>MacOSMenu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source> Edit</source>
        <translation> Modifica</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source> Language</source>
        <translation> Lingua</translation>
    </message>
    <message>
        <source> Theme</source>
        <translation> Tema</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Cannot play file</source>
        <translation>Impossibile riprodurre il file</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Preset settings</source>
        <translation>Impostazioni della preimpostazione</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Browse output directory</source>
        <translation>Scegli la cartella di uscita</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Join converted files</source>
        <translation>Unisci i file convertiti</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Convert checked item(s)</source>
        <translation>Converti gli elementi spuntati</translation>
    </message>
    <message>
        <source>CONVERT</source>
        <translation>CONVERTI</translation>
    </message>
    <message>
        <source>Total progress:</source>
        <translation>Avanzamento totale:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Total progress</source>
        <translation>Avanzamento totale</translation>
    </message>
    <message>
        <source>Elapsed time:</source>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>Remaining time:</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>Add Audio</source>
        <translation>Aggiungi audio</translation>
    </message>
    <message>
        <source>Add DVD</source>
        <translation>Aggiungi DVD</translation>
    </message>
    <message>
        <source>Subscribe to our YouTube channel</source>
        <translation>Iscriviti al nostro canale YouTube</translation>
    </message>
    <message>
        <source>Follow us on Google+</source>
        <translation>Seguici su Google+</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Metti «Mi piace» su Facebook</translation>
    </message>
    <message>
        <source>Join us on VKontakte</source>
        <translation>Unisciti a noi su VKontakte</translation>
    </message>
    <message>
        <source>Visit homepage</source>
        <translation>Visita il sito web</translation>
    </message>
</context>
</TS>
