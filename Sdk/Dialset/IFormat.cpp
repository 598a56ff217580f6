/*
 * Names a new description after its kind and lets a whole tree replace it.
 */
#include "Sdk/Dialset/IFormat.h"

namespace Ordane {
namespace Conf {

IFormat::IFormat(const std::string& kind) : m_description(kind)
{
}

IFormat& IFormat::operator=(const Core::Property& description)
{
    m_description = description;
    return *this;
}

} // namespace Conf
} // namespace Ordane
