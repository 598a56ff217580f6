#pragma once

#include "Sdk/Frontdoor/StreamInfoExKind.h"

namespace Ordane {
namespace Frontdoor {

// A video stream of a source file (Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO description).
class StreamInfoVideo final : public StreamInfoExKind<StreamInfoVideo> {
private:
    friend class StreamInfoExKind<StreamInfoVideo>;
    using StreamInfoExKind::StreamInfoExKind;
    ~StreamInfoVideo() override = default;
};

} // namespace Frontdoor
} // namespace Ordane
