<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Une erreur de conversion inconnue s&apos;est produite. Essayez de désactiver l&apos;accélération GPU NVIDIA ou de mettre à jour votre pilote NVIDIA. Si cette erreur persiste, veuillez contacter </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Une erreur de conversion inconnue s&apos;est produite. Essayez de désactiver l&apos;accélération GPU NVIDIA ou de mettre à jour votre pilote NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Une erreur de conversion inconnue s&apos;est produite. Essayez de désactiver l&apos;accélération Intel&amp;reg; HD Graphics. Si cette erreur persiste, veuillez contacter </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Une erreur de conversion inconnue s&apos;est produite. Essayez de désactiver l&apos;accélération Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Erreur de conversion. Décochez l&apos;option &quot;Activer la conversion Velocast&quot; dans les Préférences et réessayez. Si cette erreur persiste, contactez </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Erreur de conversion. Décochez l&apos;option &quot;Activer la conversion Velocast&quot; dans les Préférences et réessayez.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Une erreur de conversion inconnue s&apos;est produite. Contactez </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Une erreur de conversion inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>Le codec MP3 nécessaire est introuvable. Suivez le &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;lien&lt;/a&gt; pour télécharger le codec MP3 gratuit.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Erreur de conversion : le codec audio de sortie AC3 n&apos;est pris en charge que pour une entrée AC3. Choisissez un autre codec audio de sortie.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Erreur de conversion : impossible de copier la piste audio AC3. Choisissez un autre codec audio de sortie.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture du fichier. Veuillez réessayer. Si cette erreur persiste, veuillez contacter </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;ouverture du fichier. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Ce fichier est endommagé ou protégé par DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Attention. Ce fichier est protégé par le droit d&apos;auteur et ne peut pas être converti.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Attention. Impossible d&apos;exporter le fichier</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Attention. Impossible d&apos;exporter vers iTunes, car l&apos;application iTunes est introuvable. Veuillez d&apos;abord &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;l&apos;installer&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Attention. Impossible d&apos;utiliser l&apos;option &quot;Envoyer vers…&quot;, car l&apos;application Sendwise est introuvable.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Attention. Impossible d&apos;utiliser l&apos;option &quot;Graver un DVD&quot;, car l&apos;application Discwright est introuvable.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides : aucune piste ne convient au préréglage indiqué.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides : type de piste non pris en charge.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides : le type de piste n&apos;est pas pris en charge par le format indiqué.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides : trop de pistes pour le format indiqué.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Erreur de conversion. Paramètres de préréglage non valides : codec non pris en charge par le format indiqué.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Erreur de conversion. Impossible de convertir un fichier sans piste audio vers un format audio.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Erreur de conversion. Mémoire insuffisante. Essayez de réduire la largeur et la hauteur du fichier de sortie. Si cette erreur persiste, contactez </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Erreur de conversion. Mémoire insuffisante. Essayez de réduire la largeur et la hauteur du fichier de sortie.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Ce fichier est protégé par le droit d&apos;auteur et ne peut pas être converti.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Les fichiers indiqués ne peuvent pas être joints, car certains n&apos;ont pas de piste vidéo. Vérifiez que tous contiennent une piste vidéo ou choisissez un préréglage audio.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Les fichiers indiqués ne peuvent pas être joints, car certains n&apos;ont pas de piste audio. Vérifiez que tous contiennent une piste audio ou choisissez &quot;Pas d&apos;audio&quot; pour tous les fichiers.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Les fichiers sans piste vidéo ne peuvent pas être joints dans un format vidéo.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Les fichiers sans piste audio ne peuvent pas être joints dans un format audio.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Veuillez sélectionner au moins deux fichiers à joindre</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>Impossible de créer le fichier de sortie</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>Le fichier d&apos;entrée est endommagé ou absent de l&apos;emplacement indiqué.</translation>
    </message>
</context>
</TS>
