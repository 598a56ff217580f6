<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Merci d&apos;avoir choisi un logiciel Ordane !</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Nous avons des remises
spéciales pour vous !</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Nom complet :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Je ne veux pas recevoir les lettres d&apos;information d&apos;Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Vous pouvez annuler cet abonnement à tout moment.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>S&apos;inscrire et continuer</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Inscrivez-vous maintenant et soyez parmi les premiers informés de nos offres spéciales et de nos soldes.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
</context>
</TS>
