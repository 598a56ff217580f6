#pragma once

#include <boost/intrusive_ptr.hpp>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"

struct AVFrame;

namespace Ordane {
namespace Proc {

// Turns a frame into the pixel format a renderer draws. One renderer uses it, one thread at a time.
class IImageDataConverter : public virtual IRefCountable {
public:
    // The frame's own picture when the source and target formats and sizes are equal; otherwise the frame in the
    // target format at its own size (the sizes and aspects only decide whether to convert), or null when it cannot
    // be converted. The answer stays valid until the next Convert or the converter's end.
    virtual const AVFrame* Convert(boost::intrusive_ptr<IDataVideo> frame, AVPixelFormat sourceFormat,
                                   unsigned int sourceWidth, unsigned int sourceHeight, double sourceAspect,
                                   AVPixelFormat targetFormat, unsigned int targetWidth, unsigned int targetHeight,
                                   double targetAspect) = 0;

protected:
    ~IImageDataConverter() override = default;
};

} // namespace Proc
} // namespace Ordane
