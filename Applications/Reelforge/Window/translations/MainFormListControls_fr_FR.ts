<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Aucun fichier sélectionné. Cliquez sur &lt;b&gt;Continuer&lt;/b&gt; pour convertir tous les fichiers de la liste. Cliquez sur &lt;b&gt;Annuler&lt;/b&gt; pour annuler la conversion.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Voulez-vous vraiment annuler la conversion ?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Toujours oui</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>La conversion n'est pas terminée. Voulez-vous vraiment fermer le programme ?</translation>
    </message>
</context>
</TS>
