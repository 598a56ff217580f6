<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>MainForm</name>
    <message>
        <source>No files selected. Click &lt;b&gt;Continue&lt;/b&gt; to convert all files in the list. Click &lt;b&gt;Cancel&lt;/b&gt; to cancel conversion.</source>
        <translation>Nenhum arquivo selecionado. Clique em &lt;b&gt;Continuar&lt;/b&gt; para converter todos os arquivos da lista. Clique em &lt;b&gt;Cancelar&lt;/b&gt; para cancelar a conversão.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel conversion?</source>
        <translation>Tem certeza de que deseja cancelar a conversão?</translation>
    </message>
    <message>
        <source>&amp;Always Yes</source>
        <translation>&amp;Sempre sim</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Conversion has not been completed. Are you sure you want to close the program?</source>
        <translation>A conversão não foi concluída. Tem certeza de que deseja fechar o programa?</translation>
    </message>
</context>
</TS>
