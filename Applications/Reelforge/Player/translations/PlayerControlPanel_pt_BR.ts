<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Mostrar o vídeo original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Mostrar a prévia como se tivesse sido convertida com a predefinição</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausar</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Ir para tela cheia</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Painel de controle em janela</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Nível de volume</translation>
    </message>
</context>
</TS>
