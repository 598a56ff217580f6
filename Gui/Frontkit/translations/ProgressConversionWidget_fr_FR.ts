<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>ProgressConversionWidget</name>
    <message>
        <source>ProgressConversionWidget</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Splitting...</source>
        <translation>Découpage...</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Elapsed Time: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>Remaining Time: </source>
        <translation>Temps restant : </translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Ouvrir le dossier de sortie à la fin</translation>
    </message>
</context>
</TS>
