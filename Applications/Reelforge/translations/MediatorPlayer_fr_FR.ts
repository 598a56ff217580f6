<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Mediator</name>
    <message>
        <source>Output Preview</source>
        <translation>Aperçu de la sortie</translation>
    </message>
    <message>
        <source>Input Preview</source>
        <translation>Aperçu de l'entrée</translation>
    </message>
</context>
</TS>
