#pragma once

#include <string>

#include "Sdk/Dialset/IFormatCodec.h"

namespace Ordane {
namespace Conf {

// A subtitle stream's codec description.
class IFormatCodecSubtitle : public IFormatCodec {
public:
    // Who wrote the subtitles (string, in the TAG_METADATA tree).
    inline static const std::string TAG_SUBTITLE_AUTHOR = "author";

    using IFormatCodec::operator=;

protected:
    using IFormatCodec::IFormatCodec;
    ~IFormatCodecSubtitle() override = default;
};

} // namespace Conf
} // namespace Ordane
