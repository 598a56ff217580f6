/*
 * Sends a left press on a watched object to the parent controller as a click on the video and
 * consumes it, leaving other events to QObject.
 */
#include "Applications/Reelforge/Player/MouseEventFilter.h"

#include <QEvent>
#include <QMouseEvent>

#include "Applications/Reelforge/Player/PlayerController.h"
#include "Gui/Frontkit/Base/SlotGuard.h"

MouseEventFilter::MouseEventFilter(QObject* parent) : QObject(parent) {}

bool MouseEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    PlayerController* const controller = qobject_cast<PlayerController*>(parent());
    // The type is tested first, since the cast to QMouseEvent holds only for mouse events.
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
        !controller)
        return QObject::eventFilter(watched, event);
    Ordane::Gui::GuardSlot("The player", "play or pause on a click", [controller] {
        controller->OnVideoPlaybackWidgetClick();
    });
    return true;
}
