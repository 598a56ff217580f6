#include "Sdk/Rewindo/TimeEdit.h"

namespace Ordane {
namespace Gui {

TimeEdit::TimeEdit(QWidget* parent) : QTimeEdit(parent) {}

TimeEdit::~TimeEdit() = default;

} // namespace Gui
} // namespace Ordane
