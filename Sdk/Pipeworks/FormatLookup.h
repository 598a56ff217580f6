#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// Whether this FFmpeg build writes the container of that muxer name (Conf::IFormatFile::TAG_CONTAINER values:
// "mp4", "matroska"). Safe on any thread.
bool IsMuxerAvailable(const std::string& formatId);

} // namespace Proc
} // namespace Ordane
