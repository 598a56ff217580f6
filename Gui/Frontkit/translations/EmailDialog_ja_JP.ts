<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Ordane ソフトウェアをお選びいただきありがとうございます!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>特別な割引を
ご用意しています!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>氏名:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Ordane のニュースレターを受け取らない</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>この購読はいつでも解除できます。</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>登録して続行</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>今すぐ登録すると、特別オファーやセールの情報をいち早くお届けします。</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
</context>
</TS>
