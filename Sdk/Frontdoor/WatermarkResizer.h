#pragma once

#include "Sdk/Frontdoor/IStreamInfoVisitor.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// Fits a stream copy's watermarks to the output the preset makes. The watermark stage places and sizes the picture
// relative to the frame it gets (after the turn and the resize), so a preset with video changes nothing; a preset
// without a video description makes no frame to lay a picture on, and the copy's watermarks are dropped, so that
// its picture file is not opened for a picture nobody sees.
class WatermarkResizer final : public IStreamInfoVisitor {
public:
    // The preset's description (Conf::IPreset::GetProperty); throws Conf::PresetException for one that is no preset.
    explicit WatermarkResizer(const Core::Property& presetDescription);

private:
    void Visit(StreamInfoBase& stream) override;

    bool m_outputHasVideo;
};

} // namespace Frontdoor
} // namespace Ordane
