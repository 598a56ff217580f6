#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Ordane {
namespace Testing {

// Called by the test mains: GoogleTest's and GoogleMock's flags, then HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_CACHE_HOME, XDG_STATE_HOME and XDG_RUNTIME_DIR pointed at a new temporary folder of this process, so that no
// test reads or writes the user's own settings, logs or caches; QT_QPA_PLATFORM is "offscreen" unless set.
void InitTestProcess(int& argc, char** argv);
// Removes the temporary folder.
void FinishTestProcess();

// The process's temporary folder (the isolated HOME); empty before InitTestProcess.
std::string TemporaryDirectory();

// Path of a generated media fixture, e.g. MediaFixture("h264_aac.mp4"). Fixtures: h264_aac.mp4 (2 s, 320x240,
// H.264 and AAC), sine.mp3 (2 s), video_only.mkv (2 s, H.264), empty.mp4 (0 bytes), text.mp4 (a text file),
// truncated.mp4 (the first part of h264_aac.mp4), subtitles.srt and subtitles.ass (two lines), multitrack.mkv (2 s:
// H.264; AAC "eng" "Main mix" and Vorbis "ger" "Kommentar", both mono; SubRip "eng" "English" and "fre" "Français"),
// two_languages.mkv (2 s: H.264; AAC "eng" and "deu"; SubRip "eng" and "deu"),
// red.mp4 (1 s, solid red, 320x180), hdr10.mp4 and hlg.mp4 (1 s, 320x180 10-bit BT.2020 HEVC and AAC, PQ with the
// mastering display and light levels in the stream, HLG; each in two flat halves, PQ's 100 and 1000 cd/m2, HLG's
// reference white and peak), logo.png (48x32, green), quadrants.png (64x48: red, green, white and blue
// quarters clockwise from the top left), cover.mp3 (2 s with a 64x64 blue cover picture),
// interlaced.mkv (1 s, 320x240 H.264, interlaced, top field first), sine_10s.wav (10 s, stereo 16-bit PCM at
// 44.1 kHz),
// h264_aac_10s.mp4 (10 s, 320x240 at 25 fps, H.264 with B-frames and a key frame every 2 s, AAC), subtitled_10s.mkv
// (its streams and SubRip lines at 0.2 s and 8 s),
// dvd/VIDEO_TS/ (MPEG-2 and MP2 program streams: the menu VTS_01_0.VOB, 0.5 s; title set 1, one 2 s stream cut at a
// pack boundary into VTS_01_1.VOB and VTS_01_2.VOB; title set 2, VTS_02_1.VOB, 0.5 s),
// lossless.nut (10 s, 320x240 at 25 fps, FFV1, frame k of luma k mod 256; 48 kHz stereo PCM s16 whose sample n holds
// n mod 32768 on the left and n / 32768 on the right), h264_1080p_gop12.mp4 and h264_1080p_gop250.mp4 (10 s, 1080p
// at 25 fps, H.264 with B-frames and a key frame every 12 or 250 frames, 48 kHz AAC), no_timestamps.h264 (2 s,
// 320x240 at 25 fps, a raw H.264 stream with B-frames whose packets tell no time), backwards.mkv (2 s, 320x240
// Motion JPEG at 25 fps whose frame 20 is stamped at the time of frame 19), h264_aac_720p.mp4 (2 s, 1280x720 at
// 25 fps, H.264 and AAC), phone_upright.mp4 (1 s, stored 320x180 black with a white 64x48 corner at the top left,
// whose display matrix turns it a quarter to 180x320).
std::string MediaFixture(const std::string& name);

// Runs the program with the arguments to its end and gives its exit code, or -1 when it could not start or died
// of a signal. posix_spawn, not QProcess: Qt's child shares the parent's memory until it executes the program,
// and the thread sanitizer's bookkeeping of the calling thread with it, which the child then corrupts.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// CI runs as root, for whom file permissions do not apply.
bool RunningAsRoot();

} // namespace Testing
} // namespace Ordane

// Skips the current test case when running as root.
#define REELFORGE_SKIP_IF_ROOT()                                                                                     \
    do {                                                                                                             \
        if (::Ordane::Testing::RunningAsRoot())                                                                      \
            GTEST_SKIP() << "File permissions do not apply to root";                                                 \
    } while (false)
