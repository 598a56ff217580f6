#pragma once

#include <boost/intrusive_ptr.hpp>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Sdk/Pipeworks/MediaDataVideo.h"

struct SwsContext;

namespace Ordane {
namespace Proc {

// Changes a picture's pixel format with libswscale (bicubic where chroma is resampled), keeping its size. Between
// YUV and RGB it uses the BT.601 matrix up to 576 lines and BT.709 above, the rule of the OpenGL display, so that a
// picture converted here and drawn there keeps its colours. Full-range input ("yuvj" formats) comes out as limited
// range unless a full-range format is asked for: both renderers' YUV paths take limited range. Failures throw
// Ordane::Core::IOException. One thread at a time.
class FramePixelConverter {
public:
    // The lines above which the BT.709 matrix applies.
    static const int kLastStandardDefinitionLine = 576;

    FramePixelConverter() = default;
    ~FramePixelConverter();
    FramePixelConverter(const FramePixelConverter&) = delete;
    FramePixelConverter& operator=(const FramePixelConverter&) = delete;

    // A new picture in the format, with the frame's size, time, duration and sample aspect.
    boost::intrusive_ptr<MediaDataVideo> Convert(const IDataVideo& frame, AVPixelFormat format);

private:
    SwsContext* m_context = nullptr;  // kept for the next picture of the same size and formats
};

} // namespace Proc
} // namespace Ordane
