<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>ITunesExportModuleWidget</name>
    <message>
        <source>Add to iTunes</source>
        <translation>iTunes&apos;a ekle</translation>
    </message>
    <message>
        <source>Send the output files directly to the iTunes media library</source>
        <translation>Çıktı dosyalarını doğrudan iTunes medya arşivine gönder</translation>
    </message>
</context>
</TS>
