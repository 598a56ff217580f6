#include "Gui/Frontkit/Base/ConnectionCheck.h"

#include <stdexcept>
#include <string>

#include <boost/throw_exception.hpp>

#include "Gui/Frontkit/Base/AddStackForms.h"

namespace Ordane {
namespace Gui {

void CheckConnection(const QMetaObject::Connection& connection, const char* what)
{
    if (!connection)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Cannot connect [" + std::string(what) + "]")));
}

} // namespace Gui
} // namespace Ordane
