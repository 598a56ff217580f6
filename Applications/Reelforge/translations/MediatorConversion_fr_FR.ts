<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Could not start conversion: unknown error occured. Contact </source>
        <translation>Impossible de démarrer la conversion : une erreur inconnue s'est produite. Veuillez contacter </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Could not start conversion: unknown error occured.</source>
        <translation>Impossible de démarrer la conversion : une erreur inconnue s'est produite.</translation>
    </message>
    <message>
        <source>Could not start conversion: there are no files to be converted.</source>
        <translation>Impossible de démarrer la conversion : il n'y a aucun fichier à convertir.</translation>
    </message>
</context>
</TS>
