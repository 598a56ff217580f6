<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Özgün videoyu göster</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Önizlemeyi ön ayarla dönüştürülmüş gibi göster</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Önceki kare</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Oynat/Duraklat</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Sonraki kare</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Tam ekrana geç</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Pencere içi kontrol paneli</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Ses düzeyi</translation>
    </message>
</context>
</TS>
