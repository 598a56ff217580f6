#pragma once

#include <QMetaObject>

class QObject;

namespace Ordane {
namespace Gui {

// Every connect is checked: throws std::logic_error "Cannot connect [what]" (with the call stack) when the
// connection was not made.
void CheckConnection(const QMetaObject::Connection& connection, const char* what);

// A connect by signature (SIGNAL(), SLOT()), checked as above; what names the sender's object name, the signal and
// the member: "Cannot connect [<object name> <signal> to <member>]".
void ConnectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* member);

} // namespace Gui
} // namespace Ordane
