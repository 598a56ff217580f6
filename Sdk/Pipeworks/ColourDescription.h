#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// How a picture's code values are to be read, in FFmpeg's names (av_color_primaries_name, av_color_transfer_name,
// av_color_space_name, av_color_range_name): "bt2020", "smpte2084", "bt2020nc", "tv". An empty text: not told.
struct ColourDescription {
    std::string primaries;
    std::string transfer;
    std::string matrix;
    std::string range;

    // The transfer is one of high dynamic range: PQ (SMPTE ST 2084) or HLG (ARIB STD-B67).
    bool IsHighDynamicRange() const;
};

} // namespace Proc
} // namespace Ordane
