#pragma once

#include <map>
#include <string>
#include <vector>

namespace Ordane {
namespace Conf {

// FFmpeg's codec name by the engine's codec id. The engine runs on FFmpeg, and its codec ids are FFmpeg's codec
// names (AVCodecDescriptor::name: "h264", "mp3"), which also key the codecs' texts in the "core" message domain;
// so key and name agree.
typedef std::map<std::string, std::string> FFCodecsMap;

// The implementations FFmpeg offers for one codec, by their FFmpeg names, FFmpeg's own or the usual software
// one first, the hardware ones (NVIDIA, VAAPI, Intel Quick Sync) after it. Whether this FFmpeg build has an
// implementation is not known here. Embedded-board wrappers (V4L2 mem2mem, OpenMAX) are left out.
struct FFCodecImplementations {
    std::vector<std::string> decoders;
    std::vector<std::string> encoders; // empty for a codec FFmpeg can only decode
};

// Every codec whose implementations the codec policies order and disable, in the order of its codec id.
// Built on first use and never changed: safe on any thread.
const FFCodecsMap& GetFFCodecsMap();

// The implementations of a codec of the map, by its codec name; throws ConfException for any other name.
const FFCodecImplementations& GetFFCodecImplementations(const std::string& codecName);

} // namespace Conf
} // namespace Ordane
