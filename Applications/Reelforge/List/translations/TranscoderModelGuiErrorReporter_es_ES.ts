<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver. If you continue to receive this error, please contact </source>
        <translation>Se ha producido un error de conversión desconocido. Pruebe a desactivar la aceleración por GPU de NVIDIA o a actualizar el controlador de NVIDIA. Si este error persiste, póngase en contacto con </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling NVIDIA GPU acceleration or updating your NVIDIA driver.</source>
        <translation>Se ha producido un error de conversión desconocido. Pruebe a desactivar la aceleración por GPU de NVIDIA o a actualizar el controlador de NVIDIA.</translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration. If you continue to receive this error, please contact </source>
        <translation>Se ha producido un error de conversión desconocido. Pruebe a desactivar la aceleración Intel&amp;reg; HD Graphics. Si este error persiste, póngase en contacto con </translation>
    </message>
    <message>
        <source>Sorry, an unknown conversion error has occurred. Try disabling Intel&amp;reg; HD Graphics acceleration.</source>
        <translation>Se ha producido un error de conversión desconocido. Pruebe a desactivar la aceleración Intel&amp;reg; HD Graphics.</translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again. If you continue to see this error, contact </source>
        <translation>Error de conversión. Desmarque la opción &quot;Activar conversión Velocast&quot; en Preferencias e inténtelo de nuevo. Si sigue viendo este error, póngase en contacto con </translation>
    </message>
    <message>
        <source>Conversion error. Please uncheck the &quot;Enable Velocast conversion&quot; option in Preferences and try again.</source>
        <translation>Error de conversión. Desmarque la opción &quot;Activar conversión Velocast&quot; en Preferencias e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured. Contact </source>
        <translation>Se ha producido un error de conversión desconocido. Póngase en contacto con </translation>
    </message>
    <message>
        <source>, please.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Sorry, unknown conversion error occured.</source>
        <translation>Se ha producido un error de conversión desconocido.</translation>
    </message>
    <message>
        <source>The necessary MP3 codec could not be found. Please follow the &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;link&lt;/a&gt; to download the free MP3 codec.</source>
        <translation>No se encontró el códec MP3 necesario. Siga el &lt;a href=&apos;%1&apos; style=&quot;%2&quot;&gt;enlace&lt;/a&gt; para descargar el códec MP3 gratuito.</translation>
    </message>
    <message>
        <source>Conversion error: output AC3 audio codec is only supported for AC3 input. Please select a different output audio codec.</source>
        <translation>Error de conversión: el códec de audio de salida AC3 solo se admite con entrada AC3. Seleccione otro códec de audio de salida.</translation>
    </message>
    <message>
        <source>Conversion error: could not copy the AC3 audio stream. Please select a different output audio codec.</source>
        <translation>Error de conversión: no se pudo copiar la pista de audio AC3. Seleccione otro códec de audio de salida.</translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again. If you continue to receive this error, please contact </source>
        <translation>Se ha producido un error al abrir el archivo. Inténtelo de nuevo. Si este error persiste, póngase en contacto con </translation>
    </message>
    <message>
        <source>Sorry, an error has occurred while opening the file. Please try again.</source>
        <translation>Se ha producido un error al abrir el archivo. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Sorry, this file is damaged or DRM-protected.</source>
        <translation>Este archivo está dañado o protegido con DRM.</translation>
    </message>
    <message>
        <source>Warning. This file is copyright protected and cannot be converted.</source>
        <translation>Advertencia. Este archivo está protegido por derechos de autor y no se puede convertir.</translation>
    </message>
    <message>
        <source>Warning. Cannot export file</source>
        <translation>Advertencia. No se puede exportar el archivo</translation>
    </message>
    <message>
        <source>Warning. Cannot export to iTunes because the iTunes application cannot be found. Please &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;install it&lt;/a&gt; first.</source>
        <translation>Advertencia. No se puede exportar a iTunes porque no se encuentra la aplicación iTunes. &lt;a href=&apos;%2&apos;  style=&quot;%1&quot;&gt;Instálela&lt;/a&gt; primero.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Upload to…&quot; option, because the Sendwise application cannot be found.</source>
        <translation>Advertencia. No se puede usar la opción &quot;Subir a…&quot; porque no se encuentra la aplicación Sendwise.</translation>
    </message>
    <message>
        <source>Warning. Cannot use &quot;Burn DVD&quot; option, because the Discwright application cannot be found.</source>
        <translation>Advertencia. No se puede usar la opción &quot;Grabar DVD&quot; porque no se encuentra la aplicación Discwright.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: no streams are suitable for the specified preset.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos: ninguna pista es adecuada para el perfil indicado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported stream type.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos: tipo de pista no admitido.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: stream type is not supported by the specified format.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos: el formato indicado no admite el tipo de pista.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: too many streams for specified format.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos: demasiadas pistas para el formato indicado.</translation>
    </message>
    <message>
        <source>Conversion error. Invalid preset settings: unsupported codec for specified format.</source>
        <translation>Error de conversión. Ajustes de perfil no válidos: códec no admitido por el formato indicado.</translation>
    </message>
    <message>
        <source>Conversion error. Sorry, you cannot convert file without audio stream to audio format.</source>
        <translation>Error de conversión. No se puede convertir un archivo sin pista de audio a un formato de audio.</translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file. If you continue to see this error, please contact </source>
        <translation>Error de conversión. Memoria insuficiente. Pruebe a reducir el ancho y el alto del archivo de salida. Si sigue viendo este error, póngase en contacto con </translation>
    </message>
    <message>
        <source>Conversion error. Out of memory. Try reducing the width and height for the output file.</source>
        <translation>Error de conversión. Memoria insuficiente. Pruebe a reducir el ancho y el alto del archivo de salida.</translation>
    </message>
    <message>
        <source>Sorry, this file is copyright protected and cannot be converted.</source>
        <translation>Este archivo está protegido por derechos de autor y no se puede convertir.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing a video stream. Please make sure that all files contain a video stream or select an audio preset.</source>
        <translation>Los archivos indicados no se pueden unir porque a algunos les falta la pista de vídeo. Asegúrese de que todos tengan pista de vídeo o seleccione un perfil de audio.</translation>
    </message>
    <message>
        <source>The specified files cannot be joined, as some files are missing an audio stream. Please make sure that all files contain an audio stream or select &quot;No audio&quot; for all of the files.</source>
        <translation>Los archivos indicados no se pueden unir porque a algunos les falta la pista de audio. Asegúrese de que todos tengan pista de audio o seleccione &quot;Sin audio&quot; en todos.</translation>
    </message>
    <message>
        <source>Files without a video stream cannot be joined into a video format.</source>
        <translation>Los archivos sin pista de vídeo no se pueden unir en un formato de vídeo.</translation>
    </message>
    <message>
        <source>Files without an audio stream cannot be joined into an audio format.</source>
        <translation>Los archivos sin pista de audio no se pueden unir en un formato de audio.</translation>
    </message>
    <message>
        <source>Please select two or more files for joining</source>
        <translation>Seleccione dos o más archivos para unir</translation>
    </message>
    <message>
        <source>Can not create output file</source>
        <translation>No se puede crear el archivo de salida</translation>
    </message>
    <message>
        <source>The input file is corrupted or missing from the specified location.</source>
        <translation>El archivo de entrada está dañado o no se encuentra en la ubicación indicada.</translation>
    </message>
</context>
</TS>
