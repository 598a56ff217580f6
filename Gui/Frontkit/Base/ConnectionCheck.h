#pragma once

#include <QMetaObject>

namespace Ordane {
namespace Gui {

// Every connect is checked: throws std::logic_error "Cannot connect [what]" (with the call stack) when the
// connection was not made.
void CheckConnection(const QMetaObject::Connection& connection, const char* what);

} // namespace Gui
} // namespace Ordane
