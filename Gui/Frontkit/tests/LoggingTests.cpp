// glog can be initialised once per process, so every set-up here runs in a child process (a death test). The child
// checks what it can see only from inside (the result, ENV_LOG_PATH, glog's state) and reports what it found wrong
// on stderr with a non-zero exit code; the files it leaves behind are checked here, in the parent.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Logging.h"
#include "tests/support/TestEnvironment.h"

namespace fs = boost::filesystem;

namespace {

// The name of this test program, which the log files carry.
const char kProgram[] = "FrontkitTests";
const std::time_t kDay = 86400;

// A new folder for one case; every case of every test gets its own.
std::string CaseFolder(const std::string& name)
{
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + name;
    // Files from an earlier run would otherwise be counted among those the current case expects.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A null pointer removes the variable, while an empty string sets it to nothing; the cases below
// tell the two apart.
void SetOrUnset(const char* variable, const std::string* value)
{
    if (value)
        ::setenv(variable, value->c_str(), 1);
    else
        ::unsetenv(variable);
}

// Collects the child's failures, one line each.
class ChildReport {
public:
    // Does not stop at a failure, so one run of the child reports everything that is wrong.
    void Expect(bool condition, const std::string& failure)
    {
        if (!condition)
            m_failures += failure + "\n";
    }
    // Leaves through _exit, so the child runs no exit handlers or static destructors that it took
    // over from the parent.
    [[noreturn]] void Exit() const
    {
        std::fputs(m_failures.c_str(), stderr);
        std::fflush(stderr);
        ::_exit(m_failures.empty() ? 0 : 1);
    }

private:
    std::string m_failures;
};

// The brackets keep a variable that is empty, shown as "[]", apart from one that is not set.
std::string EnvironmentText(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? "[" + std::string(value) + "]" : "unset";
}

// The user expected in file names when USER is unset or empty: the account's name, or the numeric
// user id if the account has no entry.
std::string AccountName()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_name ? entry->pw_name : std::to_string(::getuid());
}

// glog names a file by its link, ".", the time stamp yyyymmdd-hhmmss, "." and the process id.
bool IsLogFileOf(const std::string& name, const std::string& link)
{
    // Including the dot, so that the link itself, which ends after the severity, is not taken for
    // a log file.
    const std::string prefix = link + ".";
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string stamp = name.substr(prefix.size());
    // Eight digits, "-", six digits and "." make 16 characters, and the process id adds at least
    // one. "20000101-000000.1" has exactly 17, with "-" at index 8 and "." at index 15.
    if (stamp.size() < 17 || stamp[8] != '-' || stamp[15] != '.')
        return false;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        if (i != 8 && i != 15 && !std::isdigit(static_cast<unsigned char>(stamp[i])))
            return false;
    }
    return true;
}

void WriteFile(const std::string& path)
{
    std::ofstream(path) << "log\n";
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

// The product is what follows the last slash of the argument or, if the argument is empty, of
// GLOG_PRODUCT_NAME; if nothing is left it is UnknownProduct. Its folder lies below XDG_STATE_HOME
// when that is an absolute path, else below .local/state in HOME.
TEST(LoggingTest, ChoosesTheProductFolderAndExportsIt)
{
    // Paths begin with {case}, the case's own folder. A null variable is unset.
    const struct {
        const char* label;
        const char* productName;
        const char* productVariable; // GLOG_PRODUCT_NAME
        const char* home;
        const char* stateHome; // XDG_STATE_HOME
        // A file put in the way before the call, so that the product folder cannot be created.
        const char* regularFile;
        // Expected of both the return value and glog's own state. The two rows with a file in the
        // way fail and still export the path; only without any base folder does ENV_LOG_PATH keep
        // its value.
        bool initialised;
        const char* logPath; // ENV_LOG_PATH afterwards; null: left as it was
    } cases[] = {
        {"no name anywhere", "", nullptr, "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/UnknownProduct"},
        {"empty variable", "", "", "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/UnknownProduct"},
        {"variable after its last slash", "", "a/b/Name", "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/Name"},
        {"argument before variable", "Given", "Other", "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/Given"},
        {"argument after its last slash", "x/y/Given", nullptr, "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/Given"},
        {"nothing after the last slash", "Name/", nullptr, "{case}/home", "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/UnknownProduct"},
        {"state folder unset", "Product", nullptr, "{case}/home", nullptr, nullptr, true,
         "{case}/home/.local/state/Ordane/Logs/Product"},
        {"state folder empty", "Product", nullptr, "{case}/home", "", nullptr, true,
         "{case}/home/.local/state/Ordane/Logs/Product"},
        {"state folder relative", "Product", nullptr, "{case}/home", "relative/state", nullptr, true,
         "{case}/home/.local/state/Ordane/Logs/Product"},
        {"home unset, state folder set", "Product", nullptr, nullptr, "{case}/state", nullptr, true,
         "{case}/state/Ordane/Logs/Product"},
        {"state folder below a regular file", "Product", nullptr, "{case}/home", "{case}/plain/state",
         "{case}/plain", false, "{case}/plain/state/Ordane/Logs/Product"},
        {"product folder is a regular file", "Product", nullptr, "{case}/home", "{case}/state",
         "{case}/state/Ordane/Logs/Product", false, "{case}/state/Ordane/Logs/Product"},
        {"neither home nor state folder", "Product", nullptr, nullptr, nullptr, nullptr, false, nullptr},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string folder = CaseFolder(std::to_string(index++));
        // A null text becomes an empty string here, so the code below asks the table's pointer,
        // not the expanded string, whether a variable is to be unset.
        const auto expand = [&folder](const char* text) {
            return text ? boost::replace_all_copy(std::string(text), "{case}", folder) : std::string();
        };
        const std::string productVariable = expand(c.productVariable);
        const std::string home = expand(c.home);
        const std::string stateHome = expand(c.stateHome);
        // The fallback must match the value that the child gives ENV_LOG_PATH before the call.
        const std::string logPath = c.logPath ? expand(c.logPath) : "earlier value";
        if (c.regularFile) {
            fs::create_directories(fs::path(expand(c.regularFile)).parent_path());
            WriteFile(expand(c.regularFile));
        }
        // Runs in the child process, so its changes to the environment and to glog reach neither
        // the parent nor the next row.
        const auto child = [&] {
            SetOrUnset("GLOG_PRODUCT_NAME", c.productVariable ? &productVariable : nullptr);
            SetOrUnset("HOME", c.home ? &home : nullptr);
            SetOrUnset("XDG_STATE_HOME", c.stateHome ? &stateHome : nullptr);
            ::setenv("ENV_LOG_PATH", "earlier value", 1);
            ChildReport report;
            const bool result = google::InitOrdaneLogging(c.productName, 0, 10);
            report.Expect(result == c.initialised, "InitOrdaneLogging returned " + std::to_string(result));
            report.Expect(google::IsGoogleLoggingInitialized() == c.initialised, "glog initialised wrongly");
            report.Expect(EnvironmentText("ENV_LOG_PATH") == "[" + logPath + "]",
                          "ENV_LOG_PATH is " + EnvironmentText("ENV_LOG_PATH"));
            report.Exit();
        };
        // The exit code carries the verdict; the empty pattern accepts any output on stderr.
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
        if (c.initialised) {
            EXPECT_TRUE(fs::is_directory(logPath)) << logPath;
        } else if (c.regularFile) {
            // The obstacle must survive as a regular file and not be replaced by a folder.
            EXPECT_TRUE(fs::is_regular_file(expand(c.regularFile))) << "nothing was created in its place";
        }
    }
}

// glog writes a message to the file of its own severity and to those of the lower ones, so a
// single fatal message fills every file that is in use.
TEST(LoggingTest, OneFileAndLinkPerSeverityFromTheMinimum)
{
    const char* const severities[] = {"INFO", "WARNING", "ERROR", "FATAL"};
    const std::string account = AccountName();
    const struct {
        const char* label;
        int minSeverity;
        const char* user; // USER; null: unset
        std::string expectedUser;
    } cases[] = {
        {"all severities", 0, "tester", "tester"},
        {"from ERROR, USER unset", 2, nullptr, account},
        {"only FATAL, USER empty", 3, "", account},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string stateHome = CaseFolder(std::to_string(index++));
        const std::string user = c.user ? c.user : "";
        // A fatal message reaches the file of every severity, and ends the child.
        const auto child = [&] {
            ::setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
            // An empty USER has to count like a missing one, so both rows expect the account's
            // name.
            SetOrUnset("USER", c.user ? &user : nullptr);
            if (google::InitOrdaneLogging("Product", c.minSeverity, 10))
                LOG(FATAL) << "Fatal message of the test";
            // Reached only if logging was refused. The exit code 0 then makes EXPECT_DEATH fail,
            // since a death needs another way of ending.
            std::fputs("InitOrdaneLogging returned false\n", stderr);
            ::_exit(0);
        };
        EXPECT_DEATH(child(), "Fatal message of the test");

        const std::string folder = stateHome + "/Ordane/Logs/Product";
        const std::string base = std::string(kProgram) + "." + c.expectedUser + ".";
        // The status is that of the entry itself, without following links, so a link cannot pass
        // for a regular file.
        std::map<std::string, fs::file_status> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            entries[entry.path().filename().string()] = entry.symlink_status();
        for (int severity = 0; severity < 4; ++severity) {
            SCOPED_TRACE(severities[severity]);
            const std::string link = base + severities[severity];
            std::vector<std::string> files;
            for (const auto& entry : entries) {
                if (IsLogFileOf(entry.first, link) && fs::is_regular_file(entry.second))
                    files.push_back(entry.first);
            }
            // Below the minimum there must be neither a file nor a link.
            if (severity < c.minSeverity) {
                EXPECT_TRUE(files.empty());
                EXPECT_EQ(entries.count(link), 0u);
                continue;
            }
            // An ASSERT, because front() is used below.
            ASSERT_EQ(files.size(), 1u);
            ASSERT_TRUE(fs::is_symlink(folder + "/" + link));
            // The link holds the bare file name, not a full path, so it resolves within its own
            // folder.
            EXPECT_EQ(fs::read_symlink(folder + "/" + link).string(), files.front());
            EXPECT_NE(ReadFile(folder + "/" + files.front()).find("Fatal message of the test"), std::string::npos);
        }
        // A file and a link per severity in use: 8 entries from INFO, 4 from ERROR, 2 for FATAL
        // alone. Anything else in the folder breaks the count.
        EXPECT_EQ(entries.size(), 2u * static_cast<std::size_t>(4 - c.minSeverity));
    }
}

// Old files go only if their name begins with this program's name and a dot; other files in the
// shared product folder stay, however old they seem.
TEST(LoggingTest, DeletesOnlyTheProgramsOldFiles)
{
    const std::string program = kProgram;
    const struct {
        const char* label;
        bool clockWorks;
        // How far the clock given to the logging set-up runs ahead. A file's status-change time
        // cannot be set back, so the clock is moved instead of the files.
        std::time_t daysAhead;
        long long daysToKeep;
        bool initialised;
        bool programFilesStay;
    } cases[] = {
        {"11 days old, 10 kept", true, 11, 10, true, false},
        {"9 days old, 10 kept", true, 9, 10, true, true},
        {"11 days old, 20 kept", true, 11, 20, true, true},
        {"clock fails", false, 11, 10, false, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string stateHome = CaseFolder(std::to_string(index++));
        const std::string folder = stateHome + "/Ordane/Logs/Product";
        fs::create_directories(folder);
        // A log file and its link, as glog would leave them; both must go when they are too old.
        const std::vector<std::string> programFiles = {program + ".tester.INFO.20000101-000000.1",
                                                       program + ".tester.INFO"};
        const std::vector<std::string> otherFiles = {
            "OtherProgram.tester.INFO.20000101-000000.1",
            // Another program whose name begins with this one's.
            program + "Helper.tester.INFO.20000101-000000.1",
            // Its status-change time cannot be read.
            program + ".dangling",
            "notes.txt",
        };
        WriteFile(folder + "/" + programFiles[0]);
        fs::create_symlink(programFiles[0], folder + "/" + programFiles[1]);
        WriteFile(folder + "/" + otherFiles[0]);
        WriteFile(folder + "/" + otherFiles[1]);
        // The name does begin with the program's name and a dot, so the prefix does not exclude
        // it; its target does not exist, so following the link fails.
        fs::create_symlink("missing", folder + "/" + otherFiles[2]);
        WriteFile(folder + "/" + otherFiles[3]);

        const auto child = [&] {
            ::setenv("XDG_STATE_HOME", stateHome.c_str(), 1);
            const auto clock = [&c](std::time_t& now) {
                // The files are only moments old, so 11 days ahead, 950400 seconds, makes them
                // about 11 days old: past a limit of 10 days but within one of 20.
                now = std::time(nullptr) + c.daysAhead * kDay;
                // The time is filled in even when the clock reports failure. In that row it would
                // make the files too old, so they stay only if the result is respected.
                return c.clockWorks;
            };
            ChildReport report;
            const bool result = google::InitOrdaneLogging("Product", 0, c.daysToKeep, clock);
            report.Expect(result == c.initialised, "InitOrdaneLogging returned " + std::to_string(result));
            report.Exit();
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
        for (const std::string& name : programFiles)
            EXPECT_EQ(fs::exists(fs::symlink_status(folder + "/" + name)), c.programFilesStay) << name;
        // symlink_status looks at the link itself; following it would report the dangling link as
        // missing although it is still there.
        for (const std::string& name : otherFiles)
            EXPECT_TRUE(fs::exists(fs::symlink_status(folder + "/" + name))) << name;
    }
}
