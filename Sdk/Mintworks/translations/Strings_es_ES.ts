<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Strings</name>
    <message>
        <source>The presets file is missing or damaged. Please reinstall the application.</source>
        <extracomment>Shown when the presets cannot be loaded; the program ends after it</extracomment>
        <translation>Falta el archivo de perfiles o está dañado. Vuelva a instalar la aplicación.</translation>
    </message>
</context>
</TS>
