#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Conf {

// One input format the engine reads: FFmpeg's demuxer name (AVInputFormat::name, also the key of the format's
// text in the "core" message domain) and the file extensions (no dot, lower case) its files carry.
struct SupportedInputFormat {
    std::string formatId;
    std::vector<std::string> extensions;
};

// The input formats of a format group (IFormatFile::GROUP_ALL_VIDEO or GROUP_ALL_AUDIO), in the order the file
// dialogs list them. An extension is listed once and belongs to one group only. Built on first use, never changed:
// safe on any thread. Throws ConfException for another group.
const std::vector<SupportedInputFormat>& GetSupportedInputFormats(const std::string& group);

// The extensions of the group's input formats, in that order.
std::vector<std::string> GetSupportedFormatExtensions(const std::string& group);

// The text a file dialog shows beside the group's name: no group has one, so it is empty. Throws ConfException
// for an unknown group.
std::string GetFormatExtentionTip(const std::string& group);

} // namespace Conf
} // namespace Ordane
