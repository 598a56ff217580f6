<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Nie można rozpocząć konwersji: wystąpił nieznany błąd. Prosimy o kontakt: </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Nie można rozpocząć konwersji: wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Nie można rozpocząć konwersji: brak plików do przekonwertowania.</translation>
    </message>
</context>
</TS>
