/*
 * Compares an object's name with a stored one, testing for null first so that searched lists may
 * hold null pointers.
 */
#include "Gui/Frontkit/Base/ObjectNameComparator.h"

#include <QObject>

namespace Ordane {
namespace Gui {

ObjectNameComparator::ObjectNameComparator(const QString& name) : m_name(name)
{
}

bool ObjectNameComparator::operator()(QObject* object) const
{
    return object && object->objectName() == m_name;
}

} // namespace Gui
} // namespace Ordane
