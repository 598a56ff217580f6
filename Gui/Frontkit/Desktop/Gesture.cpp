/*
 * Carries gesture values to consumers and scrolls a scroll area by pans. An Emitter answers
 * WantGesture from its public flags and turns each OnGesture call into a signal; a Scroller is an
 * Emitter connected to its own pan signal, so OnGesture(Pan) ends in scrollByPanning. The scroller
 * keeps the last position and the view's scroll modes between reports, so it expects a begin, then
 * moves, then an end. Producer and Router answer false to every gesture.
 */
#include "Gui/Frontkit/Desktop/Gesture.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QAbstractScrollArea>
#include <QScrollBar>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Gui {

bool Gesture::Producer::Route(const Gesture&)
{
    return false;
}

void Gesture::Producer::Init() {}

void Gesture::Producer::Fini() {}

// Fini is not virtual, so this runs the base's own empty one whatever the derived class declares.
Gesture::Producer::~Producer()
{
    Fini();
}

Gesture::Router::Router(QObject* parent) : QObject(parent) {}

bool Gesture::Router::Route(const Gesture&)
{
    return false;
}

Gesture::Emitter::Emitter(QObject* parent) : QObject(parent) {}

void Gesture::Emitter::OnGesture(const Pan& gesture)
{
    emit pan(gesture);
}

void Gesture::Emitter::OnGesture(const Zoom& gesture)
{
    emit zoom(gesture);
}

void Gesture::Emitter::OnGesture(const Rotate& gesture)
{
    emit rotate(gesture);
}

void Gesture::Emitter::OnGesture(const Tap& gesture)
{
    emit tap(gesture);
}

void Gesture::Emitter::OnGesture(const PressAndTap& gesture)
{
    emit pressAndTap(gesture);
}

int Gesture::Emitter::WantGesture(const Pan&)
{
    // The bits do not follow the index order: wantPan[0] and wantPan[3] alone give 4 | 8 = 12, and
    // all four give 30.
    return (wantPan[0] ? 4 : 0) | (wantPan[1] ? 2 : 0) | (wantPan[2] ? 16 : 0) | (wantPan[3] ? 8 : 0);
}

bool Gesture::Emitter::WantGesture(const Zoom&)
{
    return wantZoom;
}

bool Gesture::Emitter::WantGesture(const Rotate&)
{
    return wantRotate;
}

bool Gesture::Emitter::WantGesture(const Tap&)
{
    return wantTap;
}

bool Gesture::Emitter::WantGesture(const PressAndTap&)
{
    return wantPressAndTap;
}

// The area becomes the Qt parent and so deletes the scroller. m_view stays null for a scroll area
// that is no item view, and the mode switching is then skipped.
Gesture::Scroller::Scroller(QAbstractScrollArea* area)
    : Emitter(area), m_area(area), m_view(qobject_cast<QAbstractItemView*>(area))
{
    if (m_view) {
        m_horizontalMode = m_view->horizontalScrollMode();
        m_verticalMode = m_view->verticalScrollMode();
    }
    if (!connect(this, &Emitter::pan, this, &Scroller::scrollByPanning))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Cannot connect the scroller to its own pan signal.")));
    for (bool& wanted : wantPan)
        wanted = true;
}

void Gesture::Scroller::scrollByPanning(const Pan& gesture)
{
    // The modes are saved before they are overwritten, as the end report restores them from these
    // fields.
    if (gesture.begin && m_view) {
        m_horizontalMode = m_view->horizontalScrollMode();
        m_verticalMode = m_view->verticalScrollMode();
        m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    if (gesture.end && m_view) {
        // Both bars are read before either mode changes, as a mode change may move the other bar's range.
        QScrollBar* horizontal = m_area->horizontalScrollBar();
        QScrollBar* vertical = m_area->verticalScrollBar();
        const bool horizontalAtEnd = horizontal->value() == horizontal->maximum();
        const bool verticalAtEnd = vertical->value() == vertical->maximum();
        m_view->setHorizontalScrollMode(m_horizontalMode);
        m_view->setVerticalScrollMode(m_verticalMode);
        // Per item, the bar counts items instead of pixels, so its maximum changes with the mode.
        // A view that was scrolled to its end is put at the new maximum to stay there.
        if (horizontalAtEnd && m_horizontalMode == QAbstractItemView::ScrollPerItem)
            horizontal->setValue(horizontal->maximum());
        if (verticalAtEnd && m_verticalMode == QAbstractItemView::ScrollPerItem)
            vertical->setValue(vertical->maximum());
    }
    // Content follows the finger: with the bar at 50, a move from x 100 to x 90 sets it to 50 - 90
    // + 100 = 60. Begin and end reports scroll nothing.
    if (!gesture.begin && !gesture.end) {
        QScrollBar* horizontal = m_area->horizontalScrollBar();
        QScrollBar* vertical = m_area->verticalScrollBar();
        horizontal->setValue(horizontal->value() - gesture.x + m_lastX);
        vertical->setValue(vertical->value() - gesture.y + m_lastY);
    }
    // Stored on a begin too, so that the first move is measured from where the pan started.
    m_lastX = gesture.x;
    m_lastY = gesture.y;
}

} // namespace Gui
} // namespace Ordane
