<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Spiacenti, non è possibile usare «Aggiungi a iTunes» perché l&apos;applicazione iTunes non è stata trovata. Installala prima.</translation>
    </message>
</context>
</TS>
