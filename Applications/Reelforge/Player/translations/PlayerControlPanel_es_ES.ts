<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Mostrar el vídeo original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Mostrar la vista previa como si se hubiera convertido con el preajuste</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Fotograma anterior</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Fotograma siguiente</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Pasar a pantalla completa</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Panel de control en ventana</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Nivel de volumen</translation>
    </message>
</context>
</TS>
