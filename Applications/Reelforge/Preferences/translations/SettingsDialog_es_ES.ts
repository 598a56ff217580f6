<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Automatically check for &amp;updates</source>
        <translation>Buscar &amp;actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Send anonymous usage stats to Ordane</source>
        <translation>Enviar a Ordane estadísticas de uso anónimas</translation>
    </message>
    <message>
        <source>Show hints and tips</source>
        <translation>Mostrar sugerencias y consejos</translation>
    </message>
    <message>
        <source>Convert:</source>
        <translation>Conversión:</translation>
    </message>
    <message>
        <source>Enable &amp;multi-core support</source>
        <translation>Activar la compatibilidad &amp;multinúcleo</translation>
    </message>
    <message>
        <source>Enable multi-core support</source>
        <translation>Activar la compatibilidad multinúcleo</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nombre del archivo de salida:</translation>
    </message>
    <message>
        <source>Overwrite existing file</source>
        <translation>Sobrescribir el archivo existente</translation>
    </message>
    <message>
        <source>Automatically rename files</source>
        <translation>Renombrar archivos automáticamente</translation>
    </message>
    <message>
        <source>After conversion:</source>
        <translation>Después de la conversión:</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Abrir la carpeta de salida</translation>
    </message>
    <message>
        <source>Play notification sound</source>
        <translation>Reproducir un sonido de aviso</translation>
    </message>
    <message>
        <source>Enable automatic &amp;deinterlace</source>
        <translation>Activar el &amp;desentrelazado automático</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Double fps</source>
        <translation>Doble de fotogramas</translation>
    </message>
    <message>
        <source>Enable High Speed &amp;Lossless conversion</source>
        <translation>Activar la conversión rápida sin &amp;pérdidas</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;hardware acceleration</source>
        <translation>Activar la aceleración por &amp;hardware de Intel®</translation>
    </message>
    <message>
        <source>Enable Intel® &amp;software acceleration</source>
        <translation>Activar la aceleración por &amp;software de Intel®</translation>
    </message>
    <message>
        <source>Enable NVIDIA &amp;GPU acceleration</source>
        <translation>Activar la aceleración por &amp;GPU de NVIDIA</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>The preferences could not be saved.</source>
        <translation>No se han podido guardar las preferencias.</translation>
    </message>
</context>
</TS>
