#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The resampler of IFilterResample: its description is the filter description's child of this name.
class IResample {
public:
    // The child's name, holding the output's Conf::IFormatCodecAudio::TAG_LAYOUT, TAG_SAMPLE_FORMAT and
    // TAG_SAMPLE_RATE.
    inline static const std::string CLASS_ID = "resampler";
};

} // namespace Proc
} // namespace Ordane
