#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/Types/IImageDataConverter.h"
#include "Sdk/Fxmill/IColorSpaceConverter.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The image converter over the effect library's colour-space converter. One thread at a time.
class ImageDataConverterNC : public IImageDataConverter, public RefCounted {
public:
    // Without a colour-space converter only frames that need no conversion pass.
    explicit ImageDataConverterNC(boost::intrusive_ptr<IColorSpaceConverter> converter);

    const AVFrame* Convert(boost::intrusive_ptr<IDataVideo> frame, AVPixelFormat sourceFormat,
                           unsigned int sourceWidth, unsigned int sourceHeight, double sourceAspect,
                           AVPixelFormat targetFormat, unsigned int targetWidth, unsigned int targetHeight,
                           double targetAspect) override;

private:
    ~ImageDataConverterNC() override = default;

    const boost::intrusive_ptr<IColorSpaceConverter> m_converter;
    boost::intrusive_ptr<IDataVideo> m_lastFrame;  // holds the picture the last answer points into
};

// A converter over the default colour-space converter of the effect library.
boost::intrusive_ptr<IImageDataConverter> MakeImageDataConverter();

} // namespace Proc
} // namespace Ordane
