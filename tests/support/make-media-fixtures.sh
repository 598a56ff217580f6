#!/usr/bin/env bash
# Generates the media fixtures of the tests into the given folder with FFmpeg's test sources.
# Each file is written under a temporary name and renamed, so an interrupted run leaves no half file; files
# already there are kept.
set -euo pipefail
out=${1:?usage: make-media-fixtures.sh FOLDER}
mkdir -p "$out"
cd "$out"

video="testsrc=size=320x240:rate=25:duration=2"
audio="sine=frequency=440:sample_rate=44100:duration=2"
ff() { ffmpeg -nostdin -hide_banner -loglevel error -y "$@"; }
missing() { [ ! -e "$1" ]; }
tmp() { echo ".tmp.$1"; }  # keeps the extension, which picks ffmpeg's muxer

if missing h264_aac.mp4; then
    ff -f lavfi -i "$video" -f lavfi -i "$audio" -c:v libx264 -preset ultrafast -pix_fmt yuv420p \
        -c:a aac -b:a 96k -movflags +faststart -shortest "$(tmp h264_aac.mp4)"
    mv -f "$(tmp h264_aac.mp4)" h264_aac.mp4
fi
if missing sine.mp3; then
    ff -f lavfi -i "$audio" -c:a libmp3lame -b:a 128k "$(tmp sine.mp3)"
    mv -f "$(tmp sine.mp3)" sine.mp3
fi
if missing video_only.mkv; then
    ff -f lavfi -i "$video" -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$(tmp video_only.mkv)"
    mv -f "$(tmp video_only.mkv)" video_only.mkv
fi
if missing empty.mp4; then
    : > "$(tmp empty.mp4)"
    mv -f "$(tmp empty.mp4)" empty.mp4
fi
if missing text.mp4; then
    printf 'This is a text file, not a movie.\n' > "$(tmp text.mp4)"
    mv -f "$(tmp text.mp4)" text.mp4
fi
if missing truncated.mp4; then
    # The header comes first (faststart), so the cut file opens but its media data ends early.
    head -c $(( $(stat -c %s h264_aac.mp4) * 2 / 5 )) h264_aac.mp4 > "$(tmp truncated.mp4)"
    mv -f "$(tmp truncated.mp4)" truncated.mp4
fi
if missing subtitles.srt; then
    printf '1\n00:00:00,200 --> 00:00:01,000\nFirst line\n\n2\n00:00:01,200 --> 00:00:01,800\nSecond line\n' \
        > "$(tmp subtitles.srt)"
    mv -f "$(tmp subtitles.srt)" subtitles.srt
fi
if missing subtitles.ass; then
    ff -i subtitles.srt -c:s ass "$(tmp subtitles.ass)"
    mv -f "$(tmp subtitles.ass)" subtitles.ass
fi
if missing multitrack.mkv; then
    # Streams 0 video, 1 and 2 audio, 3 and 4 subtitles, each audio and subtitle stream with a language and title.
    ff -f lavfi -i "$video" -f lavfi -i "$audio" -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=2" \
        -i subtitles.srt -i subtitles.srt -map 0 -map 1 -map 2 -map 3 -map 4 \
        -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a:0 aac -b:a:0 96k -c:a:1 libvorbis -ac:a:1 1 -c:s srt \
        -metadata:s:a:0 language=eng -metadata:s:a:0 title="Main mix" \
        -metadata:s:a:1 language=ger -metadata:s:a:1 title="Kommentar" \
        -metadata:s:s:0 language=eng -metadata:s:s:0 title="English" \
        -metadata:s:s:1 language=fre -metadata:s:s:1 title="Français" "$(tmp multitrack.mkv)"
    mv -f "$(tmp multitrack.mkv)" multitrack.mkv
fi
if missing two_languages.mkv; then
    # Streams 0 video, 1 and 2 AAC "eng" and "deu", 3 and 4 SubRip "eng" and "deu": a film with two dubs.
    ff -f lavfi -i "$video" -f lavfi -i "$audio" -f lavfi -i "sine=frequency=660:sample_rate=44100:duration=2" \
        -i subtitles.srt -i subtitles.srt -map 0 -map 1 -map 2 -map 3 -map 4 \
        -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -b:a 96k -c:s srt \
        -metadata:s:a:0 language=eng -metadata:s:a:1 language=deu \
        -metadata:s:s:0 language=eng -metadata:s:s:1 language=deu "$(tmp two_languages.mkv)"
    mv -f "$(tmp two_languages.mkv)" two_languages.mkv
fi
if missing red.mp4; then
    # 16:9, so a 4:3 preview box gets bars above and below.
    ff -f lavfi -i "color=c=red:size=320x180:rate=25:duration=1" -c:v libx264 -preset ultrafast -pix_fmt yuv420p \
        "$(tmp red.mp4)"
    mv -f "$(tmp red.mp4)" red.mp4
fi
# 1 s of 10-bit BT.2020 HEVC in two flat halves, of that transfer, the halves' luma codes and more x265 parameters.
hevc_hdr() {
    if missing $1; then
        ff -f lavfi -i "color=gray:s=320x180:d=1:r=25,format=yuv420p10le,geq=lum='if(lt(X,W/2),$3)':cb=512:cr=512" \
            -f lavfi -i sine=d=1 -pix_fmt yuv420p10le -c:v libx265 -preset ultrafast -tag:v hvc1 \
            -x265-params "$4repeat-headers=1:colorprim=bt2020:transfer=$2:colormatrix=bt2020nc:log-level=error" \
            -color_primaries bt2020 -color_trc $2 -colorspace bt2020nc -c:a aac "$(tmp $1)"
        mv -f "$(tmp $1)" $1
    fi
}
# PQ: 509 is 100 cd/m2 and 723 is 1000 cd/m2; mastered at 1000 cd/m2, the light levels in the stream as phones write
# them.
hevc_hdr hdr10.mp4 smpte2084 509,723 \
    "hdr10=1:master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)L(10000000,1):max-cll=1000,400:"
# HLG: 721 is its reference white, 940 its peak.
hevc_hdr hlg.mp4 arib-std-b67 721,940 ""
if missing interlaced.mkv; then
    # Top field first, each field from its own moment of a scrolling picture, so that it combs unless deinterlaced.
    ff -f lavfi -i "testsrc=size=320x240:rate=50:duration=1" \
        -vf "scroll=horizontal=0.02,tinterlace=mode=interleave_top,setfield=tff" \
        -c:v libx264 -preset ultrafast -flags +ildct+ilme -x264-params tff=1 -pix_fmt yuv420p "$(tmp interlaced.mkv)"
    mv -f "$(tmp interlaced.mkv)" interlaced.mkv
fi
if missing logo.png; then
    ff -f lavfi -i "color=c=green:size=48x32:rate=1:duration=1" -frames:v 1 "$(tmp logo.png)"
    mv -f "$(tmp logo.png)" logo.png
fi
if missing quadrants.png; then
    # Red, green, blue and white quarters from the top left, clockwise red green white blue: where a corner goes
    # shows how the picture was turned.
    ff -f lavfi -i "color=c=white:size=64x48:rate=1:duration=1" -frames:v 1 -vf \
        "drawbox=x=0:y=0:w=32:h=24:color=red:t=fill,drawbox=x=32:y=0:w=32:h=24:color=lime:t=fill,drawbox=x=0:y=24:w=32:h=24:color=blue:t=fill" \
        "$(tmp quadrants.png)"
    mv -f "$(tmp quadrants.png)" quadrants.png
fi
if missing cover.mp3; then
    # A square blue cover picture on a sine tone.
    ff -f lavfi -i "$audio" -f lavfi -i "color=c=blue:size=64x64:rate=1:duration=1" -map 0 -map 1 -frames:v 1 \
        -c:a libmp3lame -b:a 128k -c:v mjpeg -disposition:v attached_pic -id3v2_version 3 "$(tmp cover.mp3)"
    mv -f "$(tmp cover.mp3)" cover.mp3
fi
if missing sine_10s.wav; then
    # Long enough for a size that the popup estimates to be measured on the converted file.
    ff -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" -ac 2 -c:a pcm_s16le "$(tmp sine_10s.wav)"
    mv -f "$(tmp sine_10s.wav)" sine_10s.wav
fi
if missing h264_aac_10s.mp4; then
    # 10 s with B-frames and a key frame every 2 s, long enough that reading past a short cut shows.
    ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=10" -f lavfi -i "sine=frequency=440:duration=10" \
        -c:v libx264 -preset ultrafast -bf 2 -g 50 -pix_fmt yuv420p -c:a aac -b:a 96k "$(tmp h264_aac_10s.mp4)"
    mv -f "$(tmp h264_aac_10s.mp4)" h264_aac_10s.mp4
fi
if missing subtitled_10s.mkv; then
    # The same streams with SubRip lines at 0.2 s and 8 s.
    printf '1\n00:00:00,200 --> 00:00:00,800\nEarly line\n\n2\n00:00:08,000 --> 00:00:09,000\nLate line\n' \
        > "$(tmp subtitles_10s.srt)"
    ff -i h264_aac_10s.mp4 -i "$(tmp subtitles_10s.srt)" -map 0 -map 1 -c:v copy -c:a copy -c:s srt \
        "$(tmp subtitled_10s.mkv)"
    rm -f "$(tmp subtitles_10s.srt)"
    mv -f "$(tmp subtitled_10s.mkv)" subtitled_10s.mkv
fi
if missing lossless.nut; then
    # 10 s at 25 fps whose frame k has the luma k mod 256, with 48 kHz stereo samples that hold their own index n:
    # left n mod 32768, right n / 32768.
    ff -f lavfi -i "color=c=black:size=320x240:rate=25:duration=10,format=yuv420p,geq=lum='mod(N,256)':cb=128:cr=128" \
        -f lavfi -i "aevalsrc=exprs='mod(n,32768)/32768|floor(n/32768)/32768':sample_rate=48000:duration=10" \
        -c:v ffv1 -c:a pcm_s16le "$(tmp lossless.nut)"
    mv -f "$(tmp lossless.nut)" lossless.nut
fi
for gop in 12 250; do
    # 10 s of 1080p at 25 fps with B-frames and a key frame every $gop frames, for seeking and the player benchmark.
    name=h264_1080p_gop$gop.mp4
    if missing $name; then
        ff -f lavfi -i "testsrc2=size=1920x1080:rate=25:duration=10" \
            -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=10" \
            -c:v libx264 -preset ultrafast -bf 2 -g $gop -keyint_min $gop -sc_threshold 0 -pix_fmt yuv420p \
            -c:a aac -b:a 128k -movflags +faststart "$(tmp $name)"
        mv -f "$(tmp $name)" $name
    fi
done
if missing no_timestamps.h264; then
    # A raw H.264 stream with B-frames: its packets carry no time stamps at all.
    ff -f lavfi -i "$video" -c:v libx264 -preset ultrafast -bf 2 -g 12 -pix_fmt yuv420p "$(tmp no_timestamps.h264)"
    mv -f "$(tmp no_timestamps.h264)" no_timestamps.h264
fi
if missing backwards.mkv; then
    # 2 s of Motion JPEG at 25 fps whose frame 20 is stamped back, at the time of frame 19.
    ff -f lavfi -i "$video" -c:v mjpeg -q:v 5 "$(tmp forwards.mkv)"
    ff -i "$(tmp forwards.mkv)" -c copy \
        -bsf:v "setts=pts=if(eq(N\,20)\,PTS-200\,PTS):dts=if(eq(N\,20)\,PTS-200\,DTS)" "$(tmp backwards.mkv)"
    rm -f "$(tmp forwards.mkv)"
    mv -f "$(tmp backwards.mkv)" backwards.mkv
fi
if missing dvd; then
    # A VIDEO_TS folder: a menu (VTS_01_0.VOB), title set 1 as one 2 s program stream cut at a pack boundary into
    # VTS_01_1.VOB and VTS_01_2.VOB, as a disc splits its long titles, and a shorter title set 2.
    rm -rf .tmp.dvd
    mkdir -p .tmp.dvd/VIDEO_TS
    vob() {
        ff -f lavfi -i "testsrc=size=352x240:rate=30000/1001:duration=$1" -f lavfi \
            -i "sine=frequency=440:sample_rate=48000:duration=$1" -c:v mpeg2video -b:v 400k -c:a mp2 -b:a 128k \
            -f vob "$2"
    }
    vob 0.5 .tmp.dvd/VIDEO_TS/VTS_01_0.VOB
    vob 2 .tmp.dvd/title1.vob
    packs=$(( $(stat -c %s .tmp.dvd/title1.vob) / 2048 ))
    head -c $(( packs / 2 * 2048 )) .tmp.dvd/title1.vob > .tmp.dvd/VIDEO_TS/VTS_01_1.VOB
    tail -c +$(( packs / 2 * 2048 + 1 )) .tmp.dvd/title1.vob > .tmp.dvd/VIDEO_TS/VTS_01_2.VOB
    rm .tmp.dvd/title1.vob
    vob 0.5 .tmp.dvd/VIDEO_TS/VTS_02_1.VOB
    mv -f .tmp.dvd dvd
fi
if missing h264_aac_720p.mp4; then
    # 2 s of 1280x720, the size of the common HD presets, with its sound.
    ff -f lavfi -i "testsrc=size=1280x720:rate=25:duration=2" -f lavfi -i "$audio" -c:v libx264 -preset ultrafast \
        -pix_fmt yuv420p -c:a aac -b:a 96k -movflags +faststart -shortest "$(tmp h264_aac_720p.mp4)"
    mv -f "$(tmp h264_aac_720p.mp4)" h264_aac_720p.mp4
fi
if missing phone_upright.mp4; then
    # Stored 320x180 with a white corner at the top left; its display matrix turns it a quarter (FFmpeg's tag
    # counts the turn anticlockwise), so that it shows 180x320, as a phone held upright filmed it.
    ff -f lavfi -i "color=c=black:size=320x180:rate=25:duration=1" -vf "drawbox=x=0:y=0:w=64:h=48:color=white:t=fill" \
        -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$(tmp phone_stored.mp4)"
    ff -i "$(tmp phone_stored.mp4)" -c copy -metadata:s:v rotate=-90 "$(tmp phone_upright.mp4)"
    rm -f "$(tmp phone_stored.mp4)"
    mv -f "$(tmp phone_upright.mp4)" phone_upright.mp4
fi
if missing vfr_screen.mkv || missing vfr_screen.mp4; then
    # A 7 s screen recording of a varying rate: 1 fps for 3 s, 30 fps for 2 s, 5 fps for 2 s; a white flash and a
    # beep together at 3.0 s and 6.0 s. The same streams in Matroska and in MPEG-4.
    ff -f lavfi -i "testsrc2=d=7:s=640x360:r=30,drawbox=c=white:t=fill:enable='between(t,3.0,3.0999)+between(t,6.0,6.0999)'" \
        -f lavfi -i "aevalsrc='if(between(t,3.0,3.1)+between(t,6.0,6.1),0.8*sin(2*PI*1000*t),0)':d=7:s=48000" \
        -vf "select='if(lt(t,3),not(mod(n,30)),if(lt(t,5),1,not(mod(n,6))))',format=yuv420p" -fps_mode vfr \
        -c:v libx264 -preset ultrafast -c:a aac "$(tmp vfr_screen.mkv)"
    ff -i "$(tmp vfr_screen.mkv)" -c copy "$(tmp vfr_screen.mp4)"
    mv -f "$(tmp vfr_screen.mp4)" vfr_screen.mp4
    mv -f "$(tmp vfr_screen.mkv)" vfr_screen.mkv
fi
if missing vfr_30_10.mp4; then
    # 6 s at 30 fps for 3 s, then at 10 fps; a white flash and a beep together at 2.0 s and 5.0 s.
    ff -f lavfi -i "testsrc2=d=6:s=640x360:r=30,drawbox=c=white:t=fill:enable='between(t,2.0,2.0999)+between(t,5.0,5.0999)'" \
        -f lavfi -i "aevalsrc='if(between(t,2.0,2.1)+between(t,5.0,5.1),0.8*sin(2*PI*1000*t),0)':d=6:s=48000" \
        -vf "select='if(lt(t,3),1,not(mod(n,3)))',format=yuv420p" -fps_mode vfr \
        -c:v libx264 -preset ultrafast -c:a aac "$(tmp vfr_30_10.mp4)"
    mv -f "$(tmp vfr_30_10.mp4)" vfr_30_10.mp4
fi
if missing raw_90s.h264; then
    # 90 s of raw H.264 at 25 fps, whose packets tell no time: long enough that reading it whole shows.
    ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=90" -c:v libx264 -preset ultrafast -g 25 -pix_fmt yuv420p \
        "$(tmp raw_90s.h264)"
    mv -f "$(tmp raw_90s.h264)" raw_90s.h264
fi
