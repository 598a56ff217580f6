<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>No hay archivos seleccionados. Haga clic en &lt;b&gt;Continuar&lt;/b&gt; para convertir todos los archivos de la lista. Haga clic en &lt;b&gt;Cancelar&lt;/b&gt; para cancelar la conversión.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>¿Seguro que desea cancelar la conversión?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Siempre sí</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>La conversión no ha terminado. ¿Seguro que desea cerrar el programa?</translation>
    </message>
</context>
</TS>
