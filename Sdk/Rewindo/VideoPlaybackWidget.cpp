/*
 * Makes a native child window with Qt's own drawing turned off, and answers paint and resize
 * events by asking the base class to have the last picture redrawn through the renderer control.
 */
#include "Sdk/Rewindo/VideoPlaybackWidget.h"

#include <QGuiApplication>

#include "Gui/Frontkit/Base/SlotGuard.h"

namespace Ordane {
namespace Gui {

VideoPlaybackWidget::VideoPlaybackWidget(QWidget* parent) : VideoSurfaceBase(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    // Goes together with the null paintEngine() below: without it Qt would still route the
    // widget's painting through its backing store.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

VideoPlaybackWidget::~VideoPlaybackWidget() = default;

unsigned long VideoPlaybackWidget::GetNativeViewId()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    return static_cast<unsigned long>(winId());
}

QPaintEngine* VideoPlaybackWidget::paintEngine() const
{
    // The renderer draws the window; Qt paints nothing there.
    return nullptr;
}

void VideoPlaybackWidget::paintEvent(QPaintEvent*)
{
    GuardSlot("The video surface", "redraw the picture", [this] { RedrawLastImage(); });
}

void VideoPlaybackWidget::resizeEvent(QResizeEvent*)
{
    GuardSlot("The video surface", "redraw the picture", [this] { RedrawLastImage(); });
}

} // namespace Gui
} // namespace Ordane
