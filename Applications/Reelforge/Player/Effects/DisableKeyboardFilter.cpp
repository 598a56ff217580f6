/*
 * Returns true for key presses and releases, which stops Qt from delivering them; other events
 * pass through.
 */
#include "Applications/Reelforge/Player/Effects/DisableKeyboardFilter.h"

#include <QEvent>

DisableKeyboardFilter::DisableKeyboardFilter(QObject* parent)
    : QObject(parent)
{
}

bool DisableKeyboardFilter::eventFilter(QObject*, QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}
