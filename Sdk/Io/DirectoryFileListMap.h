#pragma once

#include <map>
#include <string>
#include <vector>

namespace Ordane {
namespace Core {

// Folder (UTF-8) to the files in it, in the order given; a file listed twice is kept once. Folders come in
// ascending order. A bare file name belongs to the folder "".
typedef std::map<std::string, std::vector<std::string>> DirectoryToFileListMap;

DirectoryToFileListMap MakeDirectoryToFileListMap(const std::vector<std::string>& filePaths);

} // namespace Core
} // namespace Ordane
