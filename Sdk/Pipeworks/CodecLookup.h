#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Proc {

// Which codec implementations this FFmpeg build has. An implementation FFmpeg marks experimental counts as
// missing: it refuses to open unless told to allow experiments, which the engine never does. Whether a hardware
// implementation finds its device is a separate probe. Safe on any thread.

// Whether FFmpeg has an encoder, or a decoder, of that FFmpeg name ("libx264", "h264").
bool IsEncoderAvailable(const std::string& implementation);
bool IsDecoderAvailable(const std::string& implementation);

// The codec's implementations (Conf::GetFFCodecImplementations, in that order) that this build has and that
// implement the codec; throws Conf::ConfException for a codec id outside the codec table.
std::vector<std::string> GetAvailableEncoders(const std::string& codecId);
std::vector<std::string> GetAvailableDecoders(const std::string& codecId);

} // namespace Proc
} // namespace Ordane
