<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QApplication</name>
    <message>
        <source>Destination folder path cannot be empty</source>
        <translation>Le chemin du dossier de destination ne peut pas être vide</translation>
    </message>
    <message>
        <source>Destination folder path must be absolute</source>
        <translation>Le chemin du dossier de destination doit être absolu</translation>
    </message>
    <message>
        <source>Can&apos;t access the specified destination folder</source>
        <translation>Impossible d&apos;accéder au dossier de destination indiqué</translation>
    </message>
    <message>
        <source>An unexpected error has occurred. The details have been written to the log.</source>
        <translation>Une erreur inattendue s&apos;est produite. Les détails ont été consignés dans le journal.</translation>
    </message>
</context>
</TS>
