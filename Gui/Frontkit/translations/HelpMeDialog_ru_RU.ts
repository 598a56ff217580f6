<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>HelpMeDialog</name>
    <message>
        <source>Help me</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Please fill in the corresponding form below:</source>
        <translation>Заполните форму ниже:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>Describe:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Automatically send the log file and system information</source>
        <translation>Автоматически отправить файл журнала и сведения о системе</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Or try our live chat to get the quickest answer.</source>
        <translation>Или воспользуйтесь онлайн-чатом, чтобы получить ответ быстрее всего.</translation>
    </message>
    <message>
        <source>UPLOADING...</source>
        <translation>ЗАГРУЗКА...</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::HelpMeDialog</name>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Or &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;try our live chat&lt;/a&gt; to get the quickest answer</source>
        <translation>Или &lt;a href=&quot;%1&quot; style=&quot;%2&quot;&gt;воспользуйтесь онлайн-чатом&lt;/a&gt;, чтобы получить ответ быстрее всего</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Please enter username</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Введите правильный адрес электронной почты</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Collecting info...</source>
        <translation>Сбор сведений...</translation>
    </message>
    <message>
        <source>The support request could not be sent.</source>
        <translation>Не удалось отправить запрос в службу поддержки.</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
