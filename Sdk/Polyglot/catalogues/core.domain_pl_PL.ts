<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>core</name>
    <message>
        <source>en_US</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Русский</translation>
    </message>
    <message>
        <source>de_DE</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>fr_FR</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Français</translation>
    </message>
    <message>
        <source>es_ES</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Español</translation>
    </message>
    <message>
        <source>it_IT</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>nl_NL</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>pl_PL</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>pt_BR</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>tr_TR</source>
        <extracomment>Interface language id: the language's own name</extracomment>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>video</source>
        <extracomment>Format group: every video file</extracomment>
        <translation>Pliki wideo</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>Format group: every audio file</extracomment>
        <translation>Pliki audio</translation>
    </message>
    <message>
        <source>h264</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>H.264 / AVC</translation>
    </message>
    <message>
        <source>hevc</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>H.265 / HEVC</translation>
    </message>
    <message>
        <source>mpeg4</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MPEG-4 Part 2</translation>
    </message>
    <message>
        <source>mpeg2video</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MPEG-2</translation>
    </message>
    <message>
        <source>mpeg1video</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MPEG-1</translation>
    </message>
    <message>
        <source>vp8</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>VP8</translation>
    </message>
    <message>
        <source>vp9</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>VP9</translation>
    </message>
    <message>
        <source>av1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>AV1</translation>
    </message>
    <message>
        <source>mjpeg</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Motion JPEG</translation>
    </message>
    <message>
        <source>prores</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>ProRes</translation>
    </message>
    <message>
        <source>dvvideo</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>DV</translation>
    </message>
    <message>
        <source>wmv1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Video 7</translation>
    </message>
    <message>
        <source>wmv2</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Video 8</translation>
    </message>
    <message>
        <source>wmv3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Video 9</translation>
    </message>
    <message>
        <source>vc1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>VC-1</translation>
    </message>
    <message>
        <source>theora</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Theora</translation>
    </message>
    <message>
        <source>h263</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>H.263</translation>
    </message>
    <message>
        <source>msmpeg4v2</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Microsoft MPEG-4 v2</translation>
    </message>
    <message>
        <source>msmpeg4v3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Microsoft MPEG-4 v3</translation>
    </message>
    <message>
        <source>flv1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Sorenson Spark (FLV1)</translation>
    </message>
    <message>
        <source>svq3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Sorenson Video 3</translation>
    </message>
    <message>
        <source>rawvideo</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Nieskompresowane wideo</translation>
    </message>
    <message>
        <source>gif</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>GIF</translation>
    </message>
    <message>
        <source>png</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PNG</translation>
    </message>
    <message>
        <source>dnxhd</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>DNxHD</translation>
    </message>
    <message>
        <source>ffv1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>FFV1</translation>
    </message>
    <message>
        <source>huffyuv</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>HuffYUV</translation>
    </message>
    <message>
        <source>utvideo</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Ut Video</translation>
    </message>
    <message>
        <source>qtrle</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>QuickTime Animation</translation>
    </message>
    <message>
        <source>cinepak</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Cinepak</translation>
    </message>
    <message>
        <source>rv30</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>RealVideo 3</translation>
    </message>
    <message>
        <source>rv40</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>RealVideo 4</translation>
    </message>
    <message>
        <source>aac</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>AAC</translation>
    </message>
    <message>
        <source>mp3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MP3</translation>
    </message>
    <message>
        <source>mp2</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MP2</translation>
    </message>
    <message>
        <source>ac3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>AC-3</translation>
    </message>
    <message>
        <source>eac3</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>E-AC-3</translation>
    </message>
    <message>
        <source>dts</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>DTS</translation>
    </message>
    <message>
        <source>truehd</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>TrueHD</translation>
    </message>
    <message>
        <source>mlp</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MLP</translation>
    </message>
    <message>
        <source>flac</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>FLAC</translation>
    </message>
    <message>
        <source>alac</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Apple Lossless (ALAC)</translation>
    </message>
    <message>
        <source>vorbis</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Vorbis</translation>
    </message>
    <message>
        <source>opus</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Opus</translation>
    </message>
    <message>
        <source>wmav1</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Audio 1</translation>
    </message>
    <message>
        <source>wmav2</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Audio 2</translation>
    </message>
    <message>
        <source>wmapro</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Windows Media Audio Professional</translation>
    </message>
    <message>
        <source>pcm_u8</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PCM 8-bitowy</translation>
    </message>
    <message>
        <source>pcm_s16le</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PCM 16-bitowy</translation>
    </message>
    <message>
        <source>pcm_s24le</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PCM 24-bitowy</translation>
    </message>
    <message>
        <source>pcm_s16be</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PCM 16-bitowy (big-endian)</translation>
    </message>
    <message>
        <source>pcm_f32le</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>PCM 32-bitowy zmiennoprzecinkowy</translation>
    </message>
    <message>
        <source>pcm_alaw</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>A-law (G.711)</translation>
    </message>
    <message>
        <source>pcm_mulaw</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>μ-law (G.711)</translation>
    </message>
    <message>
        <source>amr_nb</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>AMR-NB</translation>
    </message>
    <message>
        <source>amr_wb</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>AMR-WB</translation>
    </message>
    <message>
        <source>ape</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Monkey's Audio</translation>
    </message>
    <message>
        <source>wavpack</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>tta</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>True Audio (TTA)</translation>
    </message>
    <message>
        <source>cook</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>RealAudio Cook</translation>
    </message>
    <message>
        <source>subrip</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>SubRip (SRT)</translation>
    </message>
    <message>
        <source>ass</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Advanced SubStation Alpha (ASS)</translation>
    </message>
    <message>
        <source>ssa</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>SubStation Alpha (SSA)</translation>
    </message>
    <message>
        <source>webvtt</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>WebVTT</translation>
    </message>
    <message>
        <source>microdvd</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>MicroDVD</translation>
    </message>
    <message>
        <source>mov_text</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Tekst MP4</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Zwykły tekst</translation>
    </message>
    <message>
        <source>dvd_subtitle</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Napisy DVD</translation>
    </message>
    <message>
        <source>dvb_subtitle</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Napisy DVB</translation>
    </message>
    <message>
        <source>hdmv_pgs_subtitle</source>
        <extracomment>FFmpeg codec id</extracomment>
        <translation>Napisy Blu-ray (PGS)</translation>
    </message>
    <message>
        <source>mov,mp4,m4a,3gp,3g2,mj2</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>MP4 / QuickTime</translation>
    </message>
    <message>
        <source>matroska,webm</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Matroska / WebM</translation>
    </message>
    <message>
        <source>avi</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>AVI</translation>
    </message>
    <message>
        <source>mpeg</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Strumień programowy MPEG (MPEG-PS)</translation>
    </message>
    <message>
        <source>mpegts</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Strumień transportowy MPEG (MPEG-TS)</translation>
    </message>
    <message>
        <source>mpegvideo</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Elementarny strumień wideo MPEG</translation>
    </message>
    <message>
        <source>m4v</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Elementarny strumień wideo MPEG-4</translation>
    </message>
    <message>
        <source>asf</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Windows Media (ASF)</translation>
    </message>
    <message>
        <source>flv</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Flash Video (FLV)</translation>
    </message>
    <message>
        <source>swf</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Flash (SWF)</translation>
    </message>
    <message>
        <source>ogg</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Ogg</translation>
    </message>
    <message>
        <source>wav</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>WAV</translation>
    </message>
    <message>
        <source>w64</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Wave64</translation>
    </message>
    <message>
        <source>aiff</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>AIFF</translation>
    </message>
    <message>
        <source>caf</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Core Audio Format (CAF)</translation>
    </message>
    <message>
        <source>amr</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>AMR</translation>
    </message>
    <message>
        <source>wv</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>WavPack</translation>
    </message>
    <message>
        <source>mpc</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Musepack SV7</translation>
    </message>
    <message>
        <source>mpc8</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Musepack SV8</translation>
    </message>
    <message>
        <source>au</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Sun AU</translation>
    </message>
    <message>
        <source>voc</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Creative Voice (VOC)</translation>
    </message>
    <message>
        <source>rm</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>RealMedia</translation>
    </message>
    <message>
        <source>dv</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>DV</translation>
    </message>
    <message>
        <source>mxf</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>MXF</translation>
    </message>
    <message>
        <source>nut</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>NUT</translation>
    </message>
    <message>
        <source>ivf</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>IVF</translation>
    </message>
    <message>
        <source>wtv</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Windows TV (WTV)</translation>
    </message>
    <message>
        <source>yuv4mpegpipe</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>YUV4MPEG</translation>
    </message>
    <message>
        <source>srt</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>SubRip (SRT)</translation>
    </message>
    <message>
        <source>image2</source>
        <extracomment>FFmpeg container format id</extracomment>
        <translation>Sekwencja obrazów</translation>
    </message>
</context>
</TS>
