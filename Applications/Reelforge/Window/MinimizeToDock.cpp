/*
 * Turns the minimizing of a floating dock widget into docking: the filter restores the earlier
 * window state, ends the floating and swallows the event.
 */
#include "Applications/Reelforge/Window/MinimizeToDock.h"

#include <QDockWidget>
#include <QEvent>
#include <QWindowStateChangeEvent>

MinimizeToDock::~MinimizeToDock() = default;

bool MinimizeToDock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange)
        return false;
    auto* dock = qobject_cast<QDockWidget*>(watched);
    if (!dock || !dock->isMinimized())
        return false;
    // The cast relies on the event type checked above.
    dock->setWindowState(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    dock->setFloating(false);
    return true;
}
