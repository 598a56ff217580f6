<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>File information</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>File Format:</source>
        <translation>Формат файла:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Video stream</source>
        <translation>Видеопоток</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Width x Height:</source>
        <translation>Ширина x высота:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Соотношение сторон:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Аудиопоток</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Каналы:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Частота дискретизации:</translation>
    </message>
</context>
<context>
    <name>Ordane::Gui::FileInfoDialog</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
</context>
</TS>
