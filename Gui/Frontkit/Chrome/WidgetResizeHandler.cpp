/*
 * Installs itself as an event filter on its parent and turns each resize event into a signal that
 * carries the old and the new size.
 */
#include "Gui/Frontkit/Chrome/WidgetResizeHandler.h"

#include <stdexcept>

#include <QEvent>
#include <QResizeEvent>
#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {
namespace Gui {

namespace {

// Checked before QObject is built, so that a refused handler is never constructed.
QObject* NonNullParent(QObject* parent)
{
    if (!parent)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Parent object can't be NULL")));
    return parent;
}

} // namespace

WidgetResizeHandler::WidgetResizeHandler(QObject* parent) : QObject(NonNullParent(parent))
{
    // Reached only with a non-null parent, since the base class initializer throws first
    // otherwise.
    parent->installEventFilter(this);
}

WidgetResizeHandler::~WidgetResizeHandler() = default;

bool WidgetResizeHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        emit Resized(resize->oldSize(), resize->size());
    }
    // The base class filter answers false, so the event goes on.
    return QObject::eventFilter(watched, event);
}

} // namespace Gui
} // namespace Ordane
