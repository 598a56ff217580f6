<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>PlayerControlPanel</name>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Show original video</source>
        <translation>Pokaż oryginalne wideo</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Show preview as if converted to preset</source>
        <translation>Pokaż podgląd tak, jakby przekonwertowano go według ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / Wstrzymaj</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Odtwórz/Wstrzymaj</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Go FullScreen</source>
        <translation>Przejdź do pełnego ekranu</translation>
    </message>
    <message>
        <source>WindowedControlPanel</source>
        <translation>Panel sterowania w oknie</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Poziom głośności</translation>
    </message>
</context>
</TS>
