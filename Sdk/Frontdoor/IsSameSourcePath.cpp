/*
 * Holds a path and compares it with a stream's source path, testing for a null stream before the
 * look-up.
 */
#include "Sdk/Frontdoor/IsSameSourcePath.h"

#include "Sdk/Frontdoor/StreamInfoQueries.h"

namespace Ordane {
namespace Frontdoor {

IsSameSourcePath::IsSameSourcePath(const std::string& path) : m_path(path) {}

bool IsSameSourcePath::operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const
{
    return stream && GetSourceFilePath(stream) == m_path;
}

} // namespace Frontdoor
} // namespace Ordane
