<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Rechercher automatiquement les &amp;mises à jour</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Envoyer à Ordane des statistiques d'utilisation anonymes</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Afficher les astuces et conseils</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Conversion :</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Activer la prise en charge &amp;multicœur</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Activer la prise en charge multicœur</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nom du fichier de sortie :</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Écraser le fichier existant</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Renommer automatiquement les fichiers</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Après la conversion :</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Jouer un son de notification</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Activer le &amp;désentrelacement automatique</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Double fréquence d'images</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Activer la conversion rapide sans &amp;perte</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Activer l'accélération &amp;matérielle Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Activer l'accélération &amp;logicielle Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Activer l'accélération &amp;GPU NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>Les préférences n'ont pas pu être enregistrées.</translation>
    </message>
</context>
</TS>
