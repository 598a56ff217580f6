#pragma once

#include <initializer_list>

#include <QString>

class QWidget;

namespace Ordane {
namespace Gui {

// One input field of a form with its verdict and the message that explains a failure.
struct FieldCheck {
    QWidget* field;
    QString message;
    bool valid;
};

// Sets each field's "state" property to "valid" or "invalid" and re-polishes it so that style-sheet rules on the
// state apply; only the first invalid field shows its message, as a tool tip at once. True when all are valid.
bool ApplyFieldChecks(std::initializer_list<FieldCheck> checks);

} // namespace Gui
} // namespace Ordane
