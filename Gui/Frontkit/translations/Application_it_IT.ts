<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Il percorso della cartella di destinazione non può essere vuoto</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Il percorso della cartella di destinazione deve essere assoluto</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Impossibile accedere alla cartella di destinazione specificata</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Si è verificato un errore imprevisto. I dettagli sono stati scritti nel registro.</translation>
    </message>
</context>
</TS>
