<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Veuillez remplir le formulaire ci-dessous :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Envoyer automatiquement le fichier journal et les informations système</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Ou essayez notre chat en direct pour obtenir la réponse la plus rapide.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>ENVOI EN COURS...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Ou &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;essayez notre chat en direct&lt;/a&gt; pour obtenir la réponse la plus rapide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Collecte des informations...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>La demande d&apos;assistance n&apos;a pas pu être envoyée.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Envoyé !</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
