<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>EmailDialog</name>
    <message>
        <source>Thank you for choosing Ordane software!</source>
        <translation>Спасибо, что выбрали программы Ordane!</translation>
    </message>
</context>
<context>
    <name>EmailWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>We have special
discounts for you!</source>
        <translation>У нас есть специальные
скидки для вас!</translation>
    </message>
    <message>
        <source>Full Name:</source>
        <translation>Полное имя:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>I don&apos;t want to recieve Ordane newsletters</source>
        <translation>Я не хочу получать рассылку Ordane</translation>
    </message>
    <message>
        <source>You may cancel this subscription at any time.</source>
        <translation>Вы можете отменить подписку в любое время.</translation>
    </message>
    <message>
        <source>Register and continue</source>
        <translation>Зарегистрироваться и продолжить</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::EmailWidget</name>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Register now and you will be among the first to know about our special offers and sales.</source>
        <translation>Зарегистрируйтесь сейчас, и вы первыми узнаете о наших специальных предложениях и распродажах.</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Введите правильный адрес электронной почты</translation>
    </message>
</context>
</TS>
