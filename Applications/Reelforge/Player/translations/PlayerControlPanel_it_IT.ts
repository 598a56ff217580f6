<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Mostra il video originale</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Mostra l’anteprima come se fosse convertita con la preimpostazione</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotogramma precedente</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotogramma successivo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Passa a schermo intero</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Pannello di controllo in finestra</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Livello del volume</translation>
    </message>
</context>
</TS>
