<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>presets</name>
    <message>
        <source>MP4 video H.264/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MP4 H.264/AAC, tamanho original</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 1080p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MP4 H.264/AAC, 1080p</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 720p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MP4 H.264/AAC, 720p</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 480p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MP4 H.264/AAC, 480p</translation>
    </message>
    <message>
        <source>MP4 video HEVC/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MP4 HEVC/AAC, tamanho original</translation>
    </message>
    <message>
        <source>MKV video H.264/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MKV H.264/AAC, tamanho original</translation>
    </message>
    <message>
        <source>WebM video VP9/Opus, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo WebM VP9/Opus, tamanho original</translation>
    </message>
    <message>
        <source>WebM video VP8/Vorbis, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo WebM VP8/Vorbis, tamanho original</translation>
    </message>
    <message>
        <source>AVI video MPEG-4/MP3, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo AVI MPEG-4/MP3, tamanho original</translation>
    </message>
    <message>
        <source>MPG video MPEG-2/AC3, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MPG MPEG-2/AC3, tamanho original</translation>
    </message>
    <message>
        <source>MOV video ProRes/PCM, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Vídeo MOV ProRes/PCM, tamanho original</translation>
    </message>
    <message>
        <source>Animated GIF, 360p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>GIF animado, 360p</translation>
    </message>
    <message>
        <source>MP3 audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio MP3, 128 kbps</translation>
    </message>
    <message>
        <source>MP3 audio, 192 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio MP3, 192 kbps</translation>
    </message>
    <message>
        <source>MP3 audio, 320 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio MP3, 320 kbps</translation>
    </message>
    <message>
        <source>M4A AAC audio, 256 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio M4A AAC, 256 kbps</translation>
    </message>
    <message>
        <source>Opus audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio Opus, 128 kbps</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio, 192 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio Ogg Vorbis, 192 kbps</translation>
    </message>
    <message>
        <source>FLAC audio, lossless</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio FLAC, sem perdas</translation>
    </message>
    <message>
        <source>WAV audio, uncompressed</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio WAV, sem compressão</translation>
    </message>
    <message>
        <source>AC3 audio, 448 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio AC3, 448 kbps</translation>
    </message>
    <message>
        <source>WMA audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Áudio WMA, 128 kbps</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Preset group</extracomment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>format_mp4</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>format_mkv</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>MKV</translation>
    </message>
    <message>
        <source>format_webm</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>WebM</translation>
    </message>
    <message>
        <source>format_avi</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>AVI</translation>
    </message>
    <message>
        <source>format_mpeg</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>MPEG-2</translation>
    </message>
    <message>
        <source>format_mov</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>MOV</translation>
    </message>
    <message>
        <source>format_gif</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Preset group</extracomment>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>format_mp3</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>format_aac</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>M4A (AAC)</translation>
    </message>
    <message>
        <source>format_ogg</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>Ogg</translation>
    </message>
    <message>
        <source>format_flac</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>FLAC</translation>
    </message>
    <message>
        <source>format_wav</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>WAV</translation>
    </message>
    <message>
        <source>format_ac3</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>AC3</translation>
    </message>
    <message>
        <source>format_wma</source>
        <extracomment>Preset group of one container format</extracomment>
        <translation>WMA</translation>
    </message>
    <message>
        <source>%1 (custom)</source>
        <extracomment>The name of a preset customized by the user; %1 is the name of the preset it was made from</extracomment>
        <translation>%1 (personalizado)</translation>
    </message>
</context>
</TS>
