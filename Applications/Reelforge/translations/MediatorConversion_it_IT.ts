<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Impossibile avviare la conversione: si è verificato un errore sconosciuto. Contatta </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, per favore.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Impossibile avviare la conversione: si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Impossibile avviare la conversione: non ci sono file da convertire.</translation>
    </message>
</context>
</TS>
