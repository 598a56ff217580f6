<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Ordane::Gui::VolumeButton</name>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Turn the sound off or on</source>
        <translation>Sesi kapat veya aç</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Ses düzeyi: %%1</translation>
    </message>
</context>
</TS>
