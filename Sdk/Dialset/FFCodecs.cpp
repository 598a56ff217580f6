/*
 * Keeps one fixed table of codecs with their FFmpeg decoder and encoder names and answers two
 * kinds of question from it. GetFFCodecsMap copies the row names into a map on its first call,
 * while GetFFCodecImplementations scans the rows and returns a reference into the table itself.
 * Both results live in function-local statics, so callers may keep the references while the
 * program runs.
 */
#include "Sdk/Dialset/FFCodecs.h"

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/ConfException.h"

namespace Ordane {
namespace Conf {

namespace {

struct CodecRow {
    std::string name;
    FFCodecImplementations implementations;
};

// The one table both look-ups are built from. Function-local, so that static initialisers elsewhere can use it.
const std::vector<CodecRow>& Codecs()
{
    // In each row the first inner list holds the decoders and the second the encoders.
    // IFormatCodecVideo.cpp picks accelerated coders by the ending of these names and takes the
    // first match, so spelling and order both matter.
    static const std::vector<CodecRow> codecs = {
        // Video
        {"av1", {{"libdav1d", "av1", "libaom-av1", "av1_cuvid", "av1_qsv"}, {"libsvtav1", "libaom-av1", "librav1e"}}},
        {"gif", {{"gif"}, {"gif"}}},
        {"h264", {{"h264", "h264_cuvid", "h264_qsv"}, {"libx264", "h264_nvenc", "h264_vaapi", "h264_qsv"}}},
        {"hevc", {{"hevc", "hevc_cuvid", "hevc_qsv"}, {"libx265", "hevc_nvenc", "hevc_vaapi", "hevc_qsv"}}},
        {"mjpeg", {{"mjpeg", "mjpeg_cuvid", "mjpeg_qsv"}, {"mjpeg", "mjpeg_vaapi", "mjpeg_qsv"}}},
        {"mpeg1video", {{"mpeg1video", "mpeg1_cuvid"}, {"mpeg1video"}}},
        {"mpeg2video", {{"mpeg2video", "mpeg2_cuvid", "mpeg2_qsv"}, {"mpeg2video", "mpeg2_vaapi", "mpeg2_qsv"}}},
        {"mpeg4", {{"mpeg4", "mpeg4_cuvid"}, {"mpeg4", "libxvid"}}},
        {"prores", {{"prores"}, {"prores_ks", "prores_aw"}}},
        {"vc1", {{"vc1", "vc1_cuvid", "vc1_qsv"}, {}}},
        {"vp8", {{"vp8", "libvpx", "vp8_cuvid", "vp8_qsv"}, {"libvpx", "vp8_vaapi"}}},
        {"vp9", {{"vp9", "libvpx-vp9", "vp9_cuvid", "vp9_qsv"}, {"libvpx-vp9", "vp9_vaapi", "vp9_qsv"}}},
        // Audio
        {"aac", {{"aac", "aac_fixed"}, {"aac"}}},
        {"ac3", {{"ac3", "ac3_fixed"}, {"ac3", "ac3_fixed"}}},
        {"flac", {{"flac"}, {"flac"}}},
        {"mp3", {{"mp3float", "mp3"}, {"libmp3lame", "libshine"}}},
        {"opus", {{"opus", "libopus"}, {"libopus", "opus"}}},
        {"pcm_s16le", {{"pcm_s16le"}, {"pcm_s16le"}}},
        {"vorbis", {{"vorbis", "libvorbis"}, {"libvorbis", "vorbis"}}},
        {"wmav2", {{"wmav2"}, {"wmav2"}}},
    };
    return codecs;
}

FFCodecsMap BuildCodecsMap()
{
    FFCodecsMap codecs;
    // The map sorts by name, so "aac" comes first although the table starts with "av1".
    for (const CodecRow& row : Codecs())
        codecs.emplace(row.name, row.name);
    return codecs;
}

} // namespace

const FFCodecsMap& GetFFCodecsMap()
{
    static const FFCodecsMap codecs = BuildCodecsMap();
    return codecs;
}

const FFCodecImplementations& GetFFCodecImplementations(const std::string& codecName)
{
    for (const CodecRow& row : Codecs()) {
        if (row.name == codecName)
            return row.implementations;
    }
    // Reached when no row matches exactly; the comparison is case-sensitive, so "H264" ends here.
    BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("Unknown codec [" + codecName + "]")));
}

} // namespace Conf
} // namespace Ordane
