#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gmock/gmock.h>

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

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace Testing
} // namespace Ordane
