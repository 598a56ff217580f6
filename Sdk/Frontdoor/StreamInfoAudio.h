#pragma once

#include "Sdk/Frontdoor/StreamInfoExKind.h"

namespace Ordane {
namespace Frontdoor {

// An audio stream of a source file (Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO description).
class StreamInfoAudio final : public StreamInfoExKind<StreamInfoAudio> {
private:
    friend class StreamInfoExKind<StreamInfoAudio>;
    using StreamInfoExKind::StreamInfoExKind;
    ~StreamInfoAudio() override = default;
};

} // namespace Frontdoor
} // namespace Ordane
