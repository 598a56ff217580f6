<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>ITunesExportModule</name>
    <message>
        <source>Sorry, you cannot use &quot;Add to iTunes&quot; because the iTunes application cannot be found. Please install it first.</source>
        <translation>Désolé, vous ne pouvez pas utiliser « Ajouter à iTunes », car l&apos;application iTunes est introuvable. Veuillez d&apos;abord l&apos;installer.</translation>
    </message>
</context>
</TS>
