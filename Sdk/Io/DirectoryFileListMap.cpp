/*
 * Groups file paths by parent folder; the map sorts the folders, while each list keeps the order
 * of the input.
 */
#include "Sdk/Io/DirectoryFileListMap.h"

#include <algorithm>

#include "Sdk/Io/PathConversion.h"

namespace Ordane {
namespace Core {

DirectoryToFileListMap MakeDirectoryToFileListMap(const std::vector<std::string>& filePaths)
{
    DirectoryToFileListMap folders;
    for (const std::string& filePath : filePaths) {
        const std::string folder = PlatformPathToUTF8Path(UTF8PathToPlatformPath(filePath).parent_path());
        std::vector<std::string>& files = folders[folder];
        // Compares the text exactly, so two spellings of one file, such as /a/x and /a//x, both
        // stay.
        if (std::find(files.begin(), files.end(), filePath) == files.end())
            files.push_back(filePath);
    }
    return folders;
}

} // namespace Core
} // namespace Ordane
