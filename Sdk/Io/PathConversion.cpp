/*
 * Converts paths by handing the bytes over as they are, with no check that they are valid UTF-8.
 */
#include "Sdk/Io/PathConversion.h"

namespace Ordane {
namespace Core {

boost::filesystem::path UTF8PathToPlatformPath(const std::string& path)
{
    return boost::filesystem::path(path);
}

std::string PlatformPathToUTF8Path(const boost::filesystem::path& path)
{
    return path.string();
}

} // namespace Core
} // namespace Ordane
