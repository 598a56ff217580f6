<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Ordane yazılımını seçtiğiniz için teşekkürler!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>Size özel
indirimlerimiz var!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Ordane bültenlerini almak istemiyorum</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Bu aboneliği istediğiniz zaman iptal edebilirsiniz.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Kaydol ve devam et</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Hemen kaydolun, özel tekliflerimizden ve indirimlerimizden ilk siz haberdar olun.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Lütfen kullanıcı adını girin</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Lütfen geçerli bir e-posta adresi girin</translation>
    </message>
</context>
</TS>
