#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/IVideoRendererControl.h"

class QObject;
class QWidget;

namespace Ordane {
namespace Gui {

class IVideoPlaybackWidgetEventObserver;

// A widget the video is drawn in. GUI thread only.
class IVideoSurfaceWidget {
public:
    // Null detaches: no call reaches the previous observer afterwards. Not owned.
    virtual void SetEventObserver(IVideoPlaybackWidgetEventObserver* observer) = 0;
    // Installs the filter where the surface's input arrives.
    virtual void InstallSurfaceEventFilter(QObject* filter) = 0;
    // The renderer that redraws the last picture on expose and resize; null redraws nothing.
    virtual void SetRendererControl(boost::intrusive_ptr<Proc::IVideoRendererControl> control) = 0;
    // Fills the screen (an index of QGuiApplication::screens(); the primary one for any other): inside its window
    // when that is already full screen there, else as a frameless full-screen window of its own.
    virtual void GoFullscreen(int screen) = 0;
    // Undoes what GoFullscreen did.
    virtual void GoWindowed() = 0;
    // The X11 window the picture is drawn in; 0 on other platforms.
    virtual unsigned long GetNativeViewId() = 0;
    virtual QWidget* AsWidget() = 0;

protected:
    virtual ~IVideoSurfaceWidget() = default;
};

} // namespace Gui
} // namespace Ordane
