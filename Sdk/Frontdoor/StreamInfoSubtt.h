#pragma once

#include "Sdk/Frontdoor/StreamInfoExKind.h"

namespace Ordane {
namespace Frontdoor {

// A subtitle stream of a source file or of an added subtitle file (MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE
// description).
class StreamInfoSubtt final : public StreamInfoExKind<StreamInfoSubtt> {
private:
    friend class StreamInfoExKind<StreamInfoSubtt>;
    using StreamInfoExKind::StreamInfoExKind;
    ~StreamInfoSubtt() override = default;
};

} // namespace Frontdoor
} // namespace Ordane
