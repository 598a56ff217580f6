#pragma once

#include "Proc/Pictorium/IVideoRendererControlWindow.h"
#include "Proc/Pictorium/VideoRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

// Gives a window renderer its native window.
class WindowHandleConfigurator : public VideoRendererConfiguratorBase {
public:
    explicit WindowHandleConfigurator(void* nativeWindow);

    using VideoRendererConfiguratorBase::Configure;
    void Configure(IVideoRendererControlWindow& control) const override;

private:
    ~WindowHandleConfigurator() override = default;

    void* const m_nativeWindow;
};

} // namespace Proc
} // namespace Ordane
