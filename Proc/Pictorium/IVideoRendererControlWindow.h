#pragma once

#include "Proc/Pictorium/IVideoRendererControl.h"

namespace Ordane {
namespace Proc {

// The control of a renderer that draws into a native window.
class IVideoRendererControlWindow : public IVideoRendererControl {
public:
    // The native window to draw into (an X11 window id as a pointer).
    virtual void SetOutputWindow(void* nativeWindow) = 0;
    virtual void SetViewPort(const Rect* rect) = 0;

protected:
    ~IVideoRendererControlWindow() override = default;
};

} // namespace Proc
} // namespace Ordane
