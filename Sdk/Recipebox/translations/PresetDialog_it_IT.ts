<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>PresetDialog</name>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva come...</translation>
    </message>
    <message>
        <source>Name of the new preset</source>
        <translation>Nome della nuova preimpostazione</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::PresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contenitore:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Estensione:</translation>
    </message>
    <message>
        <source>Stream %1:</source>
        <translation>Flusso %1:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Picture size:</source>
        <translation>Dimensione immagine:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>dimensione originale</translation>
    </message>
    <message>
        <source>%1 pixels high</source>
        <translation>%1 pixel di altezza</translation>
    </message>
    <message>
        <source>%1 pixels wide</source>
        <translation>%1 pixel di larghezza</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Impossibile salvare la preimpostazione.</translation>
    </message>
    <message>
        <source>The preset could not be deleted.</source>
        <translation>Impossibile eliminare la preimpostazione.</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Eliminare la preimpostazione «%1»?</translation>
    </message>
</context>
</TS>
