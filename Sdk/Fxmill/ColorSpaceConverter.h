#pragma once

#include "Sdk/Fxmill/IColorSpaceConverter.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/FramePixelConverter.h"

namespace Ordane {
namespace Proc {

// The default colour-space converter, over Pipeworks' FramePixelConverter. One thread at a time.
class ColorSpaceConverter : public IColorSpaceConverter, public RefCounted {
public:
    ColorSpaceConverter() = default;

    void InitByPixelFormat(AVPixelFormat format) override;
    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    ~ColorSpaceConverter() override = default;

    AVPixelFormat m_format = AV_PIX_FMT_NONE;
    FramePixelConverter m_converter;
};

} // namespace Proc
} // namespace Ordane
