#include "Gui/Frontkit/Base/ConnectionCheck.h"

#include <stdexcept>
#include <string>

#include <boost/throw_exception.hpp>

#include <QObject>

#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {
namespace Gui {

void CheckConnection(const QMetaObject::Connection& connection, const char* what)
{
    if (!connection)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Cannot connect [" + std::string(what) + "]")));
}

void ConnectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* member)
{
    // SIGNAL() and SLOT() put a code digit in front of the signature.
    const std::string what = sender->objectName().toStdString() + " " + (signal + 1) + " to " + (member + 1);
    CheckConnection(QObject::connect(sender, signal, receiver, member), what.c_str());
}

} // namespace Gui
} // namespace Ordane
