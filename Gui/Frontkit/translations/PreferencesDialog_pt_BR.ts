<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Safe file directory</source>
        <translation>Pasta dos arquivos salvos</translation>
    </message>
    <message>
        <source>Always use this path</source>
        <translation>Sempre usar este caminho</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Play &quot;Notify&quot; sound when the splitting process is done</source>
        <translation>Tocar o som &quot;Notify&quot; quando a divisão terminar</translation>
    </message>
    <message>
        <source>Open output folder when done</source>
        <translation>Abrir a pasta de saída ao terminar</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Substituir os arquivos existentes</translation>
    </message>
</context>
</TS>
