#include "Sdk/Mintworks/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Io/ResourcesFolder.h"
#include "Sdk/Keystone/IOException.h"

namespace Settings {

namespace {

// The standard and the user's presets files have the same name, each in its own folder.
const char kPresetsFile[] = "presets.json";
const char kOrderFile[] = "order.json";

[[noreturn]] void ThrowUnresolved(const std::string& what)
{
    BOOST_THROW_EXCEPTION(Ordane::AddStack(Ordane::Core::IOException() << Ordane::TagDescription(what)));
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder of an absolute path, "" for the root.
std::string ParentFolder(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// <prefix>/share/reelforge/presets of the running program's <prefix>/bin, or the presets of the resources folder
// that stands in for it.
std::string PresetsFolder()
{
    const std::string resources = Ordane::Core::GetResourcesFolderOverride();
    if (!resources.empty())
        return resources + "/presets";
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        const int error = length <= 0 ? errno : ENAMETOOLONG;
        ThrowUnresolved(std::string("Cannot find the program's own path [/proc/self/exe] [") + std::strerror(error)
                        + "]");
    }
    const std::string program(buffer.data(), static_cast<std::size_t>(length));
    return ParentFolder(ParentFolder(program)) + "/share/reelforge/presets";
}

std::string Product()
{
    const std::string name = Environment("GLOG_PRODUCT_NAME");
    const std::string last = name.substr(name.rfind('/') + 1);
    // "." or ".." would put the file beside other products' folders.
    return last.empty() || last == "." || last == ".." ? "UnknownProduct" : last;
}

} // namespace

std::string StandardPresetsPath()
{
    return PresetsFolder() + "/" + kPresetsFile;
}

std::string PresetsOrderFilePath()
{
    return PresetsFolder() + "/" + kOrderFile;
}

std::string UserPresetsPath()
{
    std::string data = Environment("XDG_DATA_HOME");
    if (data.empty() || data[0] != '/') {
        const std::string home = Environment("HOME");
        if (home.empty() || home[0] != '/')
            ThrowUnresolved("Cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
        data = home + "/.local/share";
    }
    return data + "/Ordane/" + Product() + "/" + kPresetsFile;
}

} // namespace Settings
