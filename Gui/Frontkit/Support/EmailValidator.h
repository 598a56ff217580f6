#pragma once

#include <QValidator>

namespace Ordane {
namespace Gui {

// The system's one e-mail validator (lowercase addresses only), owned by parent.
QValidator* GetEmailValidator(QObject* parent);

} // namespace Gui
} // namespace Ordane
