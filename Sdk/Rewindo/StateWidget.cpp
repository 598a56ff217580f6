/*
 * Supplies the default state exchange for panels: an empty map out, and any map passed in ignored.
 */
#include "Sdk/Rewindo/StateWidget.h"

namespace Ordane {
namespace Gui {

StateWidget::StateWidget(QWidget* parent)
    : QWidget(parent)
{
}

StateWidget::~StateWidget() = default;

QMap<QString, QVariant> StateWidget::GetControlStates() const
{
    return {};
}

void StateWidget::SetControlStates(const QMap<QString, QVariant>&)
{
}

} // namespace Gui
} // namespace Ordane
