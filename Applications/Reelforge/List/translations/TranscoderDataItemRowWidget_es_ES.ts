<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>TranscoderDataItemRowWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;filename&gt;</source>
        <translation>&lt;nombre de archivo&gt;</translation>
    </message>
    <message>
        <source>&lt;duration&gt;</source>
        <translation>&lt;duración&gt;</translation>
    </message>
    <message>
        <source>&lt;size&gt;</source>
        <translation>&lt;tamaño&gt;</translation>
    </message>
    <message>
        <source>High-speed lossless conversion supported</source>
        <translation>Admite conversión rápida sin pérdida</translation>
    </message>
    <message>
        <source>High speed lossless conversion is in use</source>
        <translation>Se está usando la conversión rápida sin pérdida</translation>
    </message>
    <message>
        <source>Intel® Hardware acceleration is in use</source>
        <translation>Se está usando la aceleración por hardware de Intel®</translation>
    </message>
    <message>
        <source>Intel® Software acceleration is in use</source>
        <translation>Se está usando la aceleración por software de Intel®</translation>
    </message>
    <message>
        <source>CUDA acceleration is in use</source>
        <translation>Se está usando la aceleración CUDA</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Sin archivos</translation>
    </message>
    <message>
        <source>No Audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>No Subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>0 Bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Files: %1</source>
        <translation>Archivos: %1</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>Converting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Finished</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Transcoding error</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Error de conversión</translation>
    </message>
    <message>
        <source>Cannot Open</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>Protected</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <comment>Status of the input file in the main table.</comment>
        <translation>Error al exportar</translation>
    </message>
</context>
</TS>
