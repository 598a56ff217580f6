<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Keine Dateien ausgewählt. Klicken Sie auf &lt;b&gt;Fortfahren&lt;/b&gt;, um alle Dateien der Liste zu konvertieren. Klicken Sie auf &lt;b&gt;Abbrechen&lt;/b&gt;, um die Konvertierung abzubrechen.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Immer ja</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>Die Konvertierung ist nicht abgeschlossen. Möchten Sie das Programm wirklich schließen?</translation>
    </message>
</context>
</TS>
