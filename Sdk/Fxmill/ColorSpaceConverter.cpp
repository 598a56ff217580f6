/*
 * Brings a picture to the format set beforehand, replacing the caller's pointer only when the two
 * formats differ.
 */
#include "Sdk/Fxmill/ColorSpaceConverter.h"

namespace Ordane {
namespace Proc {

void ColorSpaceConverter::InitByPixelFormat(AVPixelFormat format)
{
    m_format = format;
}

void ColorSpaceConverter::ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame)
{
    // The assignment comes after the conversion, so a throw leaves the caller's frame in place.
    if (frame && frame->GetPixelFormat() != m_format)
        frame = m_converter.Convert(*frame, m_format);
}

} // namespace Proc
} // namespace Ordane
