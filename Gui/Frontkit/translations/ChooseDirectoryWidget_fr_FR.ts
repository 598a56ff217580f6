<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>ChooseDirectoryWidget</name>
    <message>
        <source>ChooseDirectoryDialog</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Toujours utiliser ce chemin</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::ChooseDirectoryWidget</name>
    <message>
        <source>Choose Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
</TS>
