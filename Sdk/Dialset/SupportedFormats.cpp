/*
 * Holds two fixed tables of readable input formats, one for video and one for audio, and answers
 * questions about them by group. GetSupportedInputFormats picks the table and is the one place
 * where an unknown group is refused; the other two functions go through it and so throw the same
 * exception.
 */
#include "Sdk/Dialset/SupportedFormats.h"

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/IFormatFile.h"

namespace Ordane {
namespace Conf {

namespace {

const std::vector<SupportedInputFormat>& VideoFormats()
{
    // One demuxer may have a row in both tables with different extensions: the mov family has mp4
    // here and m4a among the audio formats. An extension added here must not already be in either
    // table.
    static const std::vector<SupportedInputFormat> formats = {
        {"mov,mp4,m4a,3gp,3g2,mj2", {"mp4", "m4v", "mov", "3gp", "3g2", "f4v"}},
        {"matroska,webm", {"mkv", "webm", "mk3d"}},
        {"avi", {"avi", "divx"}},
        {"asf", {"wmv", "asf"}},
        {"flv", {"flv"}},
        {"mpeg", {"mpg", "mpeg", "vob"}},
        {"mpegvideo", {"m2v", "m1v"}},
        {"mpegts", {"ts", "m2ts", "mts", "m2t"}},
        {"ogg", {"ogv"}},
        {"dv", {"dv"}},
        {"mxf", {"mxf"}},
        {"rm", {"rm", "rmvb"}},
        {"wtv", {"wtv"}},
        {"gif", {"gif"}},
    };
    return formats;
}

const std::vector<SupportedInputFormat>& AudioFormats()
{
    // Rows keep the order in which callers receive them, so moving one changes the lists built
    // from this table.
    static const std::vector<SupportedInputFormat> formats = {
        {"mp3", {"mp3", "mp2", "mpa"}},
        {"mov,mp4,m4a,3gp,3g2,mj2", {"m4a", "m4b"}},
        {"aac", {"aac"}},
        {"wav", {"wav"}},
        {"w64", {"w64"}},
        {"flac", {"flac"}},
        {"ogg", {"ogg", "oga", "opus"}},
        {"asf", {"wma"}},
        {"ac3", {"ac3"}},
        {"eac3", {"eac3"}},
        {"dts", {"dts"}},
        {"aiff", {"aiff", "aif", "aifc"}},
        {"matroska,webm", {"mka"}},
        {"caf", {"caf"}},
        {"amr", {"amr"}},
        {"ape", {"ape"}},
        {"wv", {"wv"}},
        {"tta", {"tta"}},
        {"mpc", {"mpc"}},
        {"au", {"au", "snd"}},
        {"voc", {"voc"}},
    };
    return formats;
}

} // namespace

const std::vector<SupportedInputFormat>& GetSupportedInputFormats(const std::string& group)
{
    // The reference stays valid until the program ends, because both tables are function statics.
    if (group == IFormatFile::GROUP_ALL_VIDEO)
        return VideoFormats();
    if (group == IFormatFile::GROUP_ALL_AUDIO)
        return AudioFormats();
    BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("Unknown format group [" + group + "]")));
}

std::vector<std::string> GetSupportedFormatExtensions(const std::string& group)
{
    std::vector<std::string> extensions;
    // Flattens the rows in table order: the video list begins mp4, m4v, mov, 3gp, 3g2, f4v, mkv.
    for (const SupportedInputFormat& format : GetSupportedInputFormats(group))
        extensions.insert(extensions.end(), format.extensions.begin(), format.extensions.end());
    return extensions;
}

std::string GetFormatExtentionTip(const std::string& group)
{
    // Called only for its exception, so that an unknown group is refused here too; the table
    // itself is not used.
    GetSupportedInputFormats(group);
    return "";
}

} // namespace Conf
} // namespace Ordane
