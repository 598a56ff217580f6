<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>PlayerTitleBar</name>
    <message>
        <source>Unpin player</source>
        <translation>Détacher le lecteur</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
</context>
</TS>
