/*
 * Passes wheel events on unhandled and paints through the helper declared with AdvancedComboBox.
 */
#include "Gui/Frontkit/Widgets/NoWheelComboBox.h"

#include <QPaintEvent>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "Gui/Frontkit/Widgets/AdvancedComboBox.h"

namespace Ordane {
namespace Gui {

NoWheelComboBox::NoWheelComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Focus comes by Tab or click but not by the wheel.
    setFocusPolicy(Qt::StrongFocus);
}

NoWheelComboBox::~NoWheelComboBox() = default;

void NoWheelComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event is what Qt offers to the parent.
    event->ignore();
}

void NoWheelComboBox::paintEvent(QPaintEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    PaintElidedComboBox(*this, event, option);
}

} // namespace Gui
} // namespace Ordane
