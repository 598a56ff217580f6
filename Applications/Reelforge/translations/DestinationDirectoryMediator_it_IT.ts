<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>DestinationDirectoryMediator</name>
    <message>
        <source>The output folder is the same as input</source>
        <translation>La cartella di output è la stessa di quella di input</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t be empty</source>
        <translation>Percorso di destinazione non valido. Il percorso non può essere vuoto</translation>
    </message>
    <message>
        <source>Invalid destination path. Can&apos;t access the specified output folder</source>
        <translation>Percorso di destinazione non valido. Impossibile accedere alla cartella di output indicata</translation>
    </message>
    <message>
        <source>Invalid destination path. The path can&apos;t contain the following characters: *?&quot;&lt;&gt;|</source>
        <translation>Percorso di destinazione non valido. Il percorso non può contenere i seguenti caratteri: *?&quot;&lt;&gt;|</translation>
    </message>
    <message>
        <source>Choose Directory</source>
        <translation>Scegli cartella</translation>
    </message>
</context>
</TS>
