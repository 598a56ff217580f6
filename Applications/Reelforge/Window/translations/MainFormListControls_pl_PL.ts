<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Nie wybrano plików. Kliknij &lt;b&gt;Kontynuuj&lt;/b&gt;, aby przekonwertować wszystkie pliki z listy. Kliknij &lt;b&gt;Anuluj&lt;/b&gt;, aby anulować konwersję.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Czy na pewno chcesz anulować konwersję?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Zawsze tak</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>Konwersja nie została zakończona. Czy na pewno chcesz zamknąć program?</translation>
    </message>
</context>
</TS>
