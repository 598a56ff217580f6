/*
 * Gives a renderer a frame's picture, running the frame through the effect library's colour-space
 * converter when formats or sizes differ. A converted frame is held in m_lastFrame, because the
 * returned AVFrame belongs to it.
 */
#include "Proc/Pictorium/Types/ImageDataConverterNC.h"

#include <utility>

#include "Sdk/Fxmill/Fxmill.h"
#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Proc {

ImageDataConverterNC::ImageDataConverterNC(boost::intrusive_ptr<IColorSpaceConverter> converter)
    : m_converter(std::move(converter))
{
}

const AVFrame* ImageDataConverterNC::Convert(boost::intrusive_ptr<IDataVideo> frame, AVPixelFormat sourceFormat,
                                             unsigned int sourceWidth, unsigned int sourceHeight, double,
                                             AVPixelFormat targetFormat, unsigned int targetWidth,
                                             unsigned int targetHeight, double)
{
    // Lets go of the last converted frame before anything else, so its picture may be gone even
    // when this call returns null.
    m_lastFrame.reset();
    if (!frame)
        return nullptr;
    if (targetFormat == sourceFormat && targetWidth == sourceWidth && targetHeight == sourceHeight)
        return frame->GetAVFrame();
    if (!m_converter)
        return nullptr;
    // The target format can change from call to call, so it is set before each conversion.
    m_converter->InitByPixelFormat(targetFormat);
    try {
        m_converter->ProcessFrame(frame);
    } catch (const Ordane::Exception&) {
        // The renderer keeps its previous picture for this draw.
        return nullptr;
    }
    m_lastFrame = frame;
    return m_lastFrame->GetAVFrame();
}

// When the library, the effect or the interface is missing, the cast leaves a null converter. The
// object is still returned: it passes matching frames through and answers null for others.
boost::intrusive_ptr<IImageDataConverter> MakeImageDataConverter()
{
    const boost::intrusive_ptr<IFxmill> effects = Fxmill::Create();
    boost::intrusive_ptr<IColorSpaceConverter> converter;
    if (effects)
        converter = boost::dynamic_pointer_cast<IColorSpaceConverter>(
            effects->CreateEffect(IColorSpaceConverter::CLASS_ID, IFxmill::IMPL_DEFAULT));
    return new ImageDataConverterNC(converter);
}

} // namespace Proc
} // namespace Ordane
