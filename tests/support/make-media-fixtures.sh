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
