<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>presets</name>
    <message>
        <source>MP4 video H.264/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP4 video H.264/AAC, original size</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 1080p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP4 video H.264/AAC, 1080p</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 720p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP4 video H.264/AAC, 720p</translation>
    </message>
    <message>
        <source>MP4 video H.264/AAC, 480p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP4 video H.264/AAC, 480p</translation>
    </message>
    <message>
        <source>MP4 video HEVC/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP4 video HEVC/AAC, original size</translation>
    </message>
    <message>
        <source>MKV video H.264/AAC, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MKV video H.264/AAC, original size</translation>
    </message>
    <message>
        <source>WebM video VP9/Opus, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>WebM video VP9/Opus, original size</translation>
    </message>
    <message>
        <source>WebM video VP8/Vorbis, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>WebM video VP8/Vorbis, original size</translation>
    </message>
    <message>
        <source>AVI video MPEG-4/MP3, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>AVI video MPEG-4/MP3, original size</translation>
    </message>
    <message>
        <source>MPG video MPEG-2/AC3, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MPG video MPEG-2/AC3, original size</translation>
    </message>
    <message>
        <source>MOV video ProRes/PCM, original size</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MOV video ProRes/PCM, original size</translation>
    </message>
    <message>
        <source>Animated GIF, 360p</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Animated GIF, 360p</translation>
    </message>
    <message>
        <source>MP3 audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP3 audio, 128 kbps</translation>
    </message>
    <message>
        <source>MP3 audio, 192 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP3 audio, 192 kbps</translation>
    </message>
    <message>
        <source>MP3 audio, 320 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>MP3 audio, 320 kbps</translation>
    </message>
    <message>
        <source>M4A AAC audio, 256 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>M4A AAC audio, 256 kbps</translation>
    </message>
    <message>
        <source>Opus audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Opus audio, 128 kbps</translation>
    </message>
    <message>
        <source>Ogg Vorbis audio, 192 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>Ogg Vorbis audio, 192 kbps</translation>
    </message>
    <message>
        <source>FLAC audio, lossless</source>
        <extracomment>Standard preset name</extracomment>
        <translation>FLAC audio, lossless</translation>
    </message>
    <message>
        <source>WAV audio, uncompressed</source>
        <extracomment>Standard preset name</extracomment>
        <translation>WAV audio, uncompressed</translation>
    </message>
    <message>
        <source>AC3 audio, 448 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>AC3 audio, 448 kbps</translation>
    </message>
    <message>
        <source>WMA audio, 128 kbps</source>
        <extracomment>Standard preset name</extracomment>
        <translation>WMA audio, 128 kbps</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Preset group</extracomment>
        <translation>Video</translation>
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
        <translation>Audio</translation>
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
        <translation>%1 (custom)</translation>
    </message>
</context>
</TS>
