#pragma once

#include <string>

#include <boost/filesystem/path.hpp>

namespace Ordane {
namespace Core {

// Between the UTF-8 paths of the interfaces and the platform's path form. Linux paths are byte strings, so both
// directions keep every byte.
boost::filesystem::path UTF8PathToPlatformPath(const std::string& path);
std::string PlatformPathToUTF8Path(const boost::filesystem::path& path);

} // namespace Core
} // namespace Ordane
