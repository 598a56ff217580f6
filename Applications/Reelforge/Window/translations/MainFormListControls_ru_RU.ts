<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Файлы не выбраны. Нажмите &lt;b&gt;Продолжить&lt;/b&gt;, чтобы конвертировать все файлы списка. Нажмите &lt;b&gt;Отмена&lt;/b&gt;, чтобы отменить конвертацию.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Вы действительно хотите отменить конвертацию?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Всегда да</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>Конвертация не завершена. Вы действительно хотите закрыть программу?</translation>
    </message>
</context>
</TS>
