#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// Whether this FFmpeg build writes the container of that muxer name (Conf::IFormatFile::TAG_CONTAINER values:
// "mp4", "matroska"). Safe on any thread.
bool IsMuxerAvailable(const std::string& formatId);
// Whether that muxer writes subtitle streams (it has a default subtitle encoder); false for an unknown muxer.
bool DoesMuxerTakeSubtitles(const std::string& formatId);

} // namespace Proc
} // namespace Ordane
