#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// Video frames made from pictures that were not decoded, such as the framework's overlay images. They are the
// engine's own frames, so the video renderers take them as any other.
class DataVideoFF {
public:
    DataVideoFF() = delete;

    // Copies the picture from the caller's planes, row by row with the given strides (as many planes as the format
    // has), so the frame never depends on the caller's buffers. sampleAspectNum/sampleAspectDen is the shape of one
    // pixel: 1 and 1 for square pixels. A still picture has neither time nor duration: both are avTimeNone. Throws
    // std::invalid_argument for a format not in memory or a size below 1x1.
    static boost::intrusive_ptr<IDataVideo> Create(AVPixelFormat format, int width, int height, int sampleAspectNum,
                                                   int sampleAspectDen, const std::uint8_t* const planes[4],
                                                   const int strides[4]);
};

} // namespace Proc
} // namespace Ordane
