#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Gui {

// What a video surface reports of the user's doings on the picture, on the GUI thread.
class IVideoPlaybackWidgetEventObserver {
public:
    // The pointer moved or a key was pressed.
    virtual void OnUserActivity() = 0;
    // True while a mouse button is held, false on its release.
    virtual void LockUserActivity(bool lock) = 0;
    virtual void OnVideoPlaybackWidgetDoubleClick() = 0;
    // A left click that did not become a double click.
    virtual void OnVideoPlaybackWidgetClick() = 0;
    // Absolute UTF-8 paths of the local files dropped on the picture.
    virtual void OnVideoPlaybackWidgetFileDropped(const std::vector<std::string>& paths) = 0;
    virtual ~IVideoPlaybackWidgetEventObserver() = default;
};

} // namespace Gui
} // namespace Ordane
