#include "tests/support/TestEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// LeakSanitizer looks at exit, when the graphics driver has been unloaded already: what its globals still held then
// looks leaked, from an "<unknown module>" that no suppression could name. Sanitized test processes therefore never
// unload a driver, whose memory stays reachable and whose leaks would carry its name; other libraries close as usual.
extern "C" int dlclose(void* handle)
{
    link_map* library = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &library) == 0 && library && std::strstr(library->l_name, "/dri/"))
        return 0;
    static const auto close = reinterpret_cast<int (*)(void*)>(::dlsym(RTLD_NEXT, "dlclose"));
    return close(handle);
}
#endif

namespace Ordane {
namespace Testing {

namespace {

std::string g_temporaryDirectory;

void MakeFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0)
        throw std::runtime_error("Cannot create the test folder [" + path + "]");
}

} // namespace

void InitTestProcess(int& argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/reelforge-test-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("Cannot create the test home [" + pattern + "]");
    g_temporaryDirectory = buffer.data();

    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"XDG_CONFIG_HOME", "/.config"},   {"XDG_DATA_HOME", "/.local/share"},
                   {"XDG_CACHE_HOME", "/.cache"},     {"XDG_STATE_HOME", "/.local/state"},
                   {"XDG_RUNTIME_DIR", "/.runtime"}};
    MakeFolder(g_temporaryDirectory + "/.local");
    for (const auto& folder : folders) {
        const std::string path = g_temporaryDirectory + folder.folder;
        MakeFolder(path);
        ::setenv(folder.variable, path.c_str(), 1);
    }
    ::setenv("HOME", g_temporaryDirectory.c_str(), 1);
    // Tests that make their own application object get no window system unless they ask for one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void FinishTestProcess()
{
    boost::system::error_code ignored;
    if (!g_temporaryDirectory.empty())
        boost::filesystem::remove_all(g_temporaryDirectory, ignored);
}

std::string TemporaryDirectory()
{
    return g_temporaryDirectory;
}

std::string MediaFixture(const std::string& name)
{
    return std::string(REELFORGE_MEDIA_FIXTURES_DIR) + "/" + name;
}

int RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<std::string> words = arguments;
    words.insert(words.begin(), program);
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace Testing
} // namespace Ordane
