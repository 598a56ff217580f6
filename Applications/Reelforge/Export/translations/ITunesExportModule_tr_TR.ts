<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Üzgünüz, iTunes uygulaması bulunamadığı için &quot;iTunes&apos;a ekle&quot; kullanılamıyor. Lütfen önce uygulamayı yükleyin.</translation>
    </message>
</context>
</TS>
