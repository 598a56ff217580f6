#include "Gui/Frontkit/Logging.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <glog/logging.h>

namespace {

const char kUnknownProduct[] = "UnknownProduct";
const double kSecondsPerDay = 86400;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AfterLastSlash(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

std::string ProductName(const std::string& productName)
{
    const std::string name = AfterLastSlash(productName.empty() ? Environment("GLOG_PRODUCT_NAME") : productName);
    // "Name/" leaves nothing, which would put the product's logs and their purge into the log root itself.
    return name.empty() ? kUnknownProduct : name;
}

std::string UserName()
{
    const std::string user = Environment("USER");
    if (!user.empty())
        return user;
    // USER is often unset in services, CI and containers.
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    return std::to_string(::getuid());
}

// Empty when neither XDG_STATE_HOME nor HOME names a folder.
std::string LogRoot()
{
    std::string state = Environment("XDG_STATE_HOME");
    // A relative value is ignored, as the XDG base-directory rules ask.
    if (state.empty() || state[0] != '/') {
        const std::string home = Environment("HOME");
        if (home.empty())
            return "";
        state = home + "/.local/state";
    }
    return state + "/Ordane/Logs";
}

// Like "mkdir -p": a new account has no .local/state yet. Failures show in the check of the folder that follows.
void MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0755);
        if (slash == std::string::npos)
            return;
    }
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The executable's file name without its extension; empty when the executable cannot be named.
std::string ProgramName()
{
    std::vector<char> path(4096);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return "";
    const std::string name = AfterLastSlash(std::string(path.data(), static_cast<std::size_t>(length)));
    const std::size_t dot = name.rfind('.');
    // A name that is all extension (".tool") stays whole.
    return dot == 0 || dot == std::string::npos ? name : name.substr(0, dot);
}

// Deletes the entries of the program's own files (named program + ".") whose status changed before the cut-off.
// Only the program's name and a dot are matched, so that "Tool" does not delete the files of "ToolHelper".
void DeleteOldLogFiles(const std::string& folder, const std::string& program, double cutOff)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.c_str()), &::closedir);
    if (!directory)
        return;
    const std::string prefix = program + ".";
    std::vector<std::string> old;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string path = folder + "/" + entry->d_name;
        struct stat status {};
        if (std::string(entry->d_name).compare(0, prefix.size(), prefix) == 0 && ::stat(path.c_str(), &status) == 0 &&
            static_cast<double>(status.st_ctime) < cutOff)
            old.push_back(path);
    }
    for (const std::string& path : old)
        ::unlink(path.c_str());
}

bool SystemClock(std::time_t& now)
{
    timeval time {};
    if (::gettimeofday(&time, nullptr) != 0)
        return false;
    now = time.tv_sec;
    return true;
}

} // namespace

namespace google {

bool InitOrdaneLogging(const std::string& productName, int minSeverity, long long daysToKeep)
{
    return InitOrdaneLogging(productName, minSeverity, daysToKeep, &SystemClock);
}

bool InitOrdaneLogging(const std::string& productName, int minSeverity, long long daysToKeep,
                       const std::function<bool(std::time_t& now)>& clock)
{
    const std::string product = ProductName(productName);
    const std::string user = UserName();
    const std::string root = LogRoot();
    if (root.empty())
        return false;
    const std::string folder = root + "/" + product;
    MakeFolders(folder);
    ::setenv("ENV_LOG_PATH", folder.c_str(), 1);
    if (!IsFolder(folder))
        return false;

    const std::string program = ProgramName();
    // Without it the log files could not be named, nor told from other programs' files.
    if (program.empty())
        return false;
    std::time_t now = 0;
    if (!clock(now))
        return false;
    // In floating point, so that no number of days can overflow.
    DeleteOldLogFiles(folder, program, static_cast<double>(now) - static_cast<double>(daysToKeep) * kSecondsPerDay);

    const std::string base = program + "." + user;
    for (int severity = GLOG_INFO; severity < NUM_SEVERITIES; ++severity) {
        if (severity < minSeverity) {
            SetLogDestination(severity, "");
            continue;
        }
        SetLogSymlink(severity, base.c_str());
        SetLogDestination(severity, (folder + "/" + base + "." + GetLogSeverityName(severity) + ".").c_str());
    }
    // glog keeps this pointer for the rest of the process, also past static destruction.
    static std::string& glogProgramName = *new std::string;
    glogProgramName = product;
    InitGoogleLogging(glogProgramName.c_str());
    return true;
}

} // namespace google
