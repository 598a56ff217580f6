#pragma once

#include "Sdk/Rewindo/VideoSurfaceBase.h"

class QPaintEngine;

namespace Ordane {
namespace Gui {

// The surface of the window renderer: a native child window of its own that Qt never paints, whose X11 window the
// renderer draws into.
class VideoPlaybackWidget : public VideoSurfaceBase {
    Q_OBJECT

public:
    explicit VideoPlaybackWidget(QWidget* parent = nullptr);
    ~VideoPlaybackWidget() override;

    // The widget's own window (not its top-level's) under xcb; 0 on other platforms.
    unsigned long GetNativeViewId() override;
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace Gui
} // namespace Ordane
