#pragma once

#include "Proc/Pictorium/IVideoRendererControlWindow.h"
#include "Proc/Pictorium/VideoRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

// Gives a window renderer its view port. Keeps the caller's rectangle, not a copy: it is read at SetParams.
class ViewPortConfigurator : public VideoRendererConfiguratorBase {
public:
    explicit ViewPortConfigurator(const Rect* rect);

    using VideoRendererConfiguratorBase::Configure;
    void Configure(IVideoRendererControlWindow& control) const override;

private:
    ~ViewPortConfigurator() override = default;

    const Rect* const m_rect;  // the caller's
};

} // namespace Proc
} // namespace Ordane
