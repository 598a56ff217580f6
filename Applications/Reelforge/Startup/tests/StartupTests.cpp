// Each case runs the whole program in its own process (ctest), on the offscreen platform with the isolated user
// folders; the signal cases run it in a child process of their own, which they send the signal, and so do the
// statistics cases, so that the program's usage tracker is its own.

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/function.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/List/MediaFileItemRoles.h"
#include "Applications/Reelforge/Startup/RunReelforge.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Strings.h"
#include "Sdk/Overseer/Overseer.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::SettingsManager;
using Ordane::Testing::LogRecorder;

namespace fs = boost::filesystem;

namespace {

struct Alert {
    std::string title;
    std::string text;
};

// What one run of the program gave.
struct ProgramRun {
    int result = 0;
    std::vector<std::string> infos;
    std::vector<std::string> errors;
    std::vector<Alert> alerts;
};

// The program's argc and argv: its name, then the arguments.
class ProgramArguments {
public:
    explicit ProgramArguments(const std::vector<std::string>& arguments) : m_storage{"Reelforge"}
    {
        m_storage.insert(m_storage.end(), arguments.begin(), arguments.end());
        for (std::string& argument : m_storage)
            m_argv.push_back(argument.data());
        m_argv.push_back(nullptr);
        argc = static_cast<int>(m_storage.size());
    }
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    char** argv() { return m_argv.data(); }

    int argc;

private:
    std::vector<std::string> m_storage;
    std::vector<char*> m_argv;
};

// Runs the program with the arguments after its name; every alert is read and closed with OK. The window is
// handed to windowShown after its first show, and the event loop ends right after.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& resourcesRoot = std::string(),
                      const boost::function<void(MainForm&)>& windowShown = {})
{
    ProgramArguments program(arguments);
    ProgramRun run;
    StartupHooks hooks;
    hooks.resourcesRoot = resourcesRoot;
    hooks.quitAfterFirstShow = true;
    hooks.windowShown = windowShown;
    hooks.alertAnswerer = [&run](QMessageBox& box) {
        run.alerts.push_back({box.windowTitle().toStdString(), box.text().toStdString()});
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
        ADD_FAILURE() << "An alert without OK: " << box.text().toStdString();
        box.reject();
    };
    LogRecorder infos(google::GLOG_INFO);
    LogRecorder errors(google::GLOG_ERROR);
    run.result = RunReelforge(program.argc, program.argv(), hooks);
    run.infos = infos.Messages();
    run.errors = errors.Messages();
    return run;
}

bool Logged(const std::vector<std::string>& messages, const std::string& message)
{
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class StartupTest : public ::testing::Test {
protected:
    void TearDown() override { Ordane::Gui::SetPathToResourcesOverride(""); }
};

// A copy of the build tree's resources without the shared customization file: a broken installation.
class StartupConfigurationErrorTest : public StartupTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        m_resources = Ordane::Testing::TemporaryDirectory() + "/share/reelforge";
        fs::create_directories(m_resources);
        fs::copy(REELFORGE_SHARE_DIR, m_resources, fs::copy_options::recursive);
        fs::remove(m_resources + "/customization/settings.ini");
        m_logs = Ordane::Testing::TemporaryDirectory() + "/logs";
        fs::create_directories(m_logs);
        ::setenv("ENV_LOG_PATH", m_logs.c_str(), 1);
    }

    std::string m_resources;
    std::string m_logs;
};

TEST_P(StartupConfigurationErrorTest, ShowsTheAlertAndEndsWithMinusOne)
{
    const bool tracked = GetParam();
    Ordane::Tracking::ApplicationBeacon::SetEnabled(tracked);

    const ProgramRun run = RunProgram({}, m_resources);

    EXPECT_EQ(run.result, -1);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors.front().rfind("Configuration error, details: ", 0), 0u) << run.errors.front();
    EXPECT_NE(run.errors.front().find("settings.ini"), std::string::npos) << "the full diagnostic text";
    ASSERT_EQ(run.alerts.size(), 1u);
    EXPECT_EQ(run.alerts.front().title, Ordane::Gui::AlertBox::tr("Error").toStdString());
    EXPECT_EQ(run.alerts.front().text, "Problems with loading the settings.\nPlease reinstall the application.");
    EXPECT_FALSE(Logged(run.infos, "Terminating..."));

    const std::string statistics = m_logs + "/statistics.jsonl";
    if (!tracked) {
        EXPECT_FALSE(fs::exists(statistics));
        return;
    }
    const std::vector<std::string> reports = Lines(statistics);
    ASSERT_EQ(reports.size(), 1u);
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(reports.front())).object();
    EXPECT_EQ(report.value("category").toString(), "CONFIGURATION_ERROR");
    EXPECT_NE(report.value("message").toString().toStdString().find("settings.ini"), std::string::npos);
    // The log drops the diagnostic text's last line break.
    const std::string details = report.value("details").toString().toStdString();
    EXPECT_EQ("Configuration error, details: " + details.substr(0, details.find_last_not_of('\n') + 1),
              run.errors.front());
}

INSTANTIATE_TEST_SUITE_P(StartupTracker, StartupConfigurationErrorTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Enabled" : "Disabled";
                         });

TEST_F(StartupTest, RunsThroughOnTheRealTree)
{
    const ProgramRun run = RunProgram({});

    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    const std::vector<std::string> expected = {"Starting up...",
                                               "Product Version: " REELFORGE_VERSION,
                                               "Add files from Commandline...",
                                               "No added files.",
                                               "Initializing the core...",
                                               "Terminating..."};
    auto next = run.infos.begin();
    for (const std::string& line : expected) {
        next = std::find(next, run.infos.end(), line);
        ASSERT_NE(next, run.infos.end()) << "[" << line << "] missing or out of order";
    }
    // The font set-up has ended, and logged, by the time the program returns.
    EXPECT_TRUE(std::any_of(run.infos.begin(), run.infos.end(),
                            [](const std::string& line) { return line.rfind("Fonts set up from", 0) == 0; }));
    EXPECT_TRUE(Ordane::Core::Overseer::Instance().GetCodecFactory());
}

// The look and feel that the settings hold after a run.
struct StoredLook {
    const char* label;
    const char* theme;  // stored before the run; null: nothing stored
    const char* locale; // stored before the run; null: nothing stored
    std::string expectedTheme;
    std::string expectedLocale;
};

void PrintTo(const StoredLook& look, std::ostream* out)
{
    *out << look.label;
}

class StartupLookAndFeelTest : public StartupTest, public ::testing::WithParamInterface<StoredLook> {};

TEST_P(StartupLookAndFeelTest, StoresTheThemeAndLocaleInForce)
{
    const StoredLook& look = GetParam();
    // The system's interface language, which "unknown" follows.
    ::setenv("LANGUAGE", "fr_FR", 1);
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    {
        SettingsManager settings("Reelforge", "Ordane");
        if (look.theme)
            settings.SetString(LookAndFeelManager::theme, look.theme);
        if (look.locale)
            settings.SetString(LookAndFeelManager::locale, look.locale);
    }

    ASSERT_EQ(RunProgram({}).result, 0);

    const SettingsManager settings("Reelforge", "Ordane");
    EXPECT_EQ(settings.GetString(LookAndFeelManager::theme, "(none)"), look.expectedTheme);
    EXPECT_EQ(settings.GetString(LookAndFeelManager::locale, "(none)"), look.expectedLocale);
}

const StoredLook kStoredLooks[] = {
    {"NothingStored", nullptr, nullptr, "Light", "fr_FR"},
    {"UnknownTheme", "Nope", nullptr, "Light", "fr_FR"},
    {"ThemeInAnotherCase", "dark", nullptr, "Light", "fr_FR"},
    {"InstalledThemeAndLocale", "Dark", "de_DE", "Dark", "de_DE"},
};

INSTANTIATE_TEST_SUITE_P(StartupStored, StartupLookAndFeelTest, ::testing::ValuesIn(kStoredLooks),
                         [](const ::testing::TestParamInfo<StoredLook>& info) { return info.param.label; });

struct CommandLine {
    const char* label;
    std::vector<std::string> arguments;
    const char* logged;
};

void PrintTo(const CommandLine& commandLine, std::ostream* out)
{
    *out << commandLine.label;
}

class StartupCommandLineTest : public StartupTest, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(StartupCommandLineTest, LogsTheFilesToAdd)
{
    const ProgramRun run = RunProgram(GetParam().arguments);
    EXPECT_EQ(run.result, 0);
    EXPECT_TRUE(Logged(run.infos, GetParam().logged));
}

const CommandLine kCommandLines[] = {
    {"TwoPaths", {"a.mp4", "\xC3\xA9.mp4"}, "Added 2 files."},
    {"QtOptionTaken", {"-style", "fusion", "x.mp4"}, "Added 1 files."},
    // The program has no options of its own.
    {"OptionLikeArgumentIsAFile", {"--version"}, "Added 1 files."},
};

INSTANTIATE_TEST_SUITE_P(StartupArguments, StartupCommandLineTest, ::testing::ValuesIn(kCommandLines),
                         [](const ::testing::TestParamInfo<CommandLine>& info) { return info.param.label; });

// The program started from a terminal without a display: its X11 platform (Qt's default) finds no server to ask.
struct NoDisplayStart {
    const char* label;
    std::vector<std::string> arguments;
};

void PrintTo(const NoDisplayStart& start, std::ostream* out)
{
    *out << start.label;
}

class StartupNoDisplayTest : public StartupTest, public ::testing::WithParamInterface<NoDisplayStart> {};

TEST_P(StartupNoDisplayTest, SaysSoOnStandardErrorAndEndsWithOne)
{
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/NoDisplay";
    fs::create_directories(folder);
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE '" +
                          std::string(REELFORGE_PROGRAM) + "'";
    for (const std::string& argument : GetParam().arguments)
        command += " '" + argument + "'";
    command += " >'" + folder + "/stdout' 2>'" + folder + "/stderr'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> errors = Lines(folder + "/stderr");
    EXPECT_EQ(errors, std::vector<std::string>{"Reelforge: no display could be opened (xcb: DISPLAY is not set)"});
    EXPECT_TRUE(Lines(folder + "/stdout").empty());
}

const NoDisplayStart kNoDisplayStarts[] = {
    {"WithoutArguments", {}},
    {"WithFiles", {"a.mp4", "--version"}},
};

INSTANTIATE_TEST_SUITE_P(StartupNoDisplay, StartupNoDisplayTest, ::testing::ValuesIn(kNoDisplayStarts),
                         [](const ::testing::TestParamInfo<NoDisplayStart>& info) { return info.param.label; });

// The titles of the window's list, top to bottom.
std::vector<std::string> ListTitles(MainForm& window)
{
    std::vector<std::string> titles;
    const QAbstractItemModel* model = window.findChild<QAbstractItemView*>("files")->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        titles.push_back(model->index(row, 0).data(ItemTitleRole).toString().toStdString());
    return titles;
}

class StartupWindowTest : public StartupTest {};

TEST_F(StartupWindowTest, ShowsTheWindowAndEndsThroughTheQuit)
{
    int shown = 0;
    bool visible = false;
    std::vector<std::string> titles;
    const ProgramRun run = RunProgram({}, "", [&](MainForm& window) {
        ++shown;
        visible = window.isVisible();
        titles = ListTitles(window);
    });

    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(visible);
    EXPECT_EQ(titles, std::vector<std::string>());
    EXPECT_EQ(run.errors, std::vector<std::string>());
    EXPECT_TRUE(run.alerts.empty());
}

// A copy of the build tree's resources that lost the standard presets.
class StartupWindowMissingPresetsTest : public StartupTest {
protected:
    void SetUp() override
    {
        m_resources = Ordane::Testing::TemporaryDirectory() + "/share/reelforge";
        fs::create_directories(m_resources);
        fs::copy(REELFORGE_SHARE_DIR, m_resources, fs::copy_options::recursive);
        fs::remove(m_resources + "/presets/presets.json");
    }

    std::string m_resources;
};

TEST_F(StartupWindowMissingPresetsTest, ShowsTheAlertAndEndsWithOne)
{
    bool shown = false;
    const ProgramRun run = RunProgram({}, m_resources, [&shown](MainForm&) { shown = true; });

    EXPECT_EQ(run.result, 1);
    EXPECT_FALSE(shown);
    ASSERT_EQ(run.alerts.size(), 1u);
    // The run's catalogues are gone: the English text.
    EXPECT_EQ(run.alerts.front().text, Strings::MissingPresetsFile());
    EXPECT_EQ(run.alerts.front().title, Ordane::Gui::AlertBox::tr("Error").toStdString());
}

TEST_F(StartupWindowTest, HandsTheCommandLineFilesToTheListInOrder)
{
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/command-line";
    fs::create_directories(folder);
    const std::vector<std::string> paths = {folder + "/first.mp4", folder + "/\xC3\xA9t\xC3\xA9.mp4"};
    for (const std::string& path : paths)
        fs::copy_file(Ordane::Testing::MediaFixture("h264_aac.mp4"), path);

    std::vector<std::string> titles;
    const ProgramRun run = RunProgram(paths, "", [&titles](MainForm& window) { titles = ListTitles(window); });

    EXPECT_EQ(run.result, 0);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_NE(titles[0].find("first"), std::string::npos) << titles[0];
    EXPECT_NE(titles[1].find("\xC3\xA9t\xC3\xA9"), std::string::npos) << titles[1];
}

// Generous for the start, the analysis and the first steps of a conversion on a busy machine; a case that waits
// this long has failed.
const std::chrono::milliseconds kPatience(60000);

// Waits until the descriptor can be read, or kPatience has passed: false then.
bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready = {fd, POLLIN, 0};
        const int answer = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (answer > 0)
            return true;
        if (answer == 0 || errno != EINTR)
            return false;
    }
}

// The names made in a folder, as inotify reports them from the watch's construction on.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) : m_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        EXPECT_GE(::inotify_add_watch(m_fd, folder.c_str(), IN_CREATE), 0) << folder;
    }
    ~FolderWatch() { ::close(m_fd); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The first name made that holds the part; empty when none came within kPatience.
    std::string WaitForName(const std::string& part)
    {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (WaitReadable(m_fd, deadline)) {
            alignas(inotify_event) char events[4096];
            const ssize_t length = ::read(m_fd, events, sizeof events);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                const std::string name = event->len > 0 ? event->name : "";
                if (name.find(part) != std::string::npos)
                    return name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return std::string();
    }

private:
    const int m_fd;
};

// The program run as main runs it, in a child process of the test over the same isolated folders, with the hooks
// of the child's start-up: windowShown after the first show, every alert closed with OK.
class ChildProgram {
public:
    ChildProgram(const std::vector<std::string>& arguments, const boost::function<void(MainForm&)>& windowShown)
    {
        // The child holds the writing end until it ends; its own children, which exec, do not.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "No pipe: " << std::strerror(errno);
            return;
        }
        // Nothing buffered is written twice.
        std::fflush(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ends[0]);
            Run(arguments, windowShown);
        }
        ::close(ends[1]);
        m_ended = ends[0];
        EXPECT_GT(m_pid, 0) << std::strerror(errno);
    }

    ~ChildProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_ended >= 0)
            ::close(m_ended);
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Signal(int number) const { return m_pid > 0 && ::kill(m_pid, number) == 0; }

    // The status waitpid gives once the child has ended; false when it has not ended within kPatience.
    bool WaitForEnd(int& status)
    {
        if (m_pid <= 0 || !WaitReadable(m_ended, std::chrono::steady_clock::now() + kPatience))
            return false;
        const bool reaped = ::waitpid(m_pid, &status, 0) == m_pid;
        m_pid = -1;
        return reaped;
    }

private:
    [[noreturn]] static void Run(const std::vector<std::string>& arguments,
                                 const boost::function<void(MainForm&)>& windowShown)
    {
        ProgramArguments program(arguments);
        StartupHooks hooks;
        hooks.windowShown = windowShown;
        hooks.alertAnswerer = [](QMessageBox& box) {
            // No test assertion reaches the parent from here: the alert goes to the test's output.
            std::fprintf(stderr, "Alert in the program: %s\n", box.text().toUtf8().constData());
            if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                ok->click();
            else
                box.reject();
        };
        // As main returns: the static objects end too.
        std::exit(RunReelforge(program.argc, program.argv(), hooks));
    }

    pid_t m_pid = -1;
    // The pipe's reading end, which reports the child's end.
    int m_ended = -1;
};

// Clicks the button once, from a zero-timer after it has been enabled (the window enables START once the list holds
// media it can convert).
class ClickOnceEnabled : public QObject {
public:
    explicit ClickOnceEnabled(QAbstractButton& button) : QObject(&button), m_button(button)
    {
        m_button.installEventFilter(this);
        ClickLater();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ClickLater();
        return QObject::eventFilter(watched, event);
    }

private:
    void ClickLater()
    {
        QTimer::singleShot(0, this, [this] {
            if (!m_button.isEnabled())
                return;
            m_button.removeEventFilter(this);
            m_button.click();
            deleteLater();
        });
    }

    QAbstractButton& m_button;
};

// Sets the output folder and starts the conversion as soon as the window allows it.
void ConvertInto(MainForm& window, const QString& folder)
{
    window.GetDestinationComboBox()->setEditText(folder);
    new ClickOnceEnabled(*window.findChild<QAbstractButton*>("start"));
}

// How a process ended, told from its waitpid status.
std::string Ending(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "waitpid status " + std::to_string(status);
}

struct EndingSignal {
    const char* label;
    int number;
};

void PrintTo(const EndingSignal& signal, std::ostream* out)
{
    *out << signal.label;
}

class StartupSignalsTest : public StartupTest, public ::testing::WithParamInterface<EndingSignal> {};

TEST_P(StartupSignalsTest, MidConversionTheProgramStopsTheRunRemovesItsFileAndEndsWithTheSignalsStatus)
{
    const int number = GetParam().number;
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/signal-output";
    fs::create_directories(folder);
    ASSERT_TRUE(SettingsManager("Reelforge", "Ordane").GetByteArray(Settings::appWindowGeometry).empty());

    FolderWatch watch(folder);
    // Ten seconds of 1080p: the conversion is far from its end when its output file is made.
    ChildProgram program({Ordane::Testing::MediaFixture("h264_1080p_gop12.mp4")},
                         [folder](MainForm& window) { ConvertInto(window, QString::fromStdString(folder)); });
    const std::string partial = watch.WaitForName(".part-");
    ASSERT_FALSE(partial.empty()) << "The conversion has not begun";
    ASSERT_EQ(partial.front(), '.') << partial;
    ASSERT_TRUE(program.Signal(number));
    int status = 0;
    ASSERT_TRUE(program.WaitForEnd(status)) << "The program is still running";

    EXPECT_EQ(Ending(status), "exit status " + std::to_string(128 + number));
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>());
    // The window's close saved its geometry into the settings file.
    EXPECT_FALSE(SettingsManager("Reelforge", "Ordane").GetByteArray(Settings::appWindowGeometry).empty());
}

const EndingSignal kEndingSignals[] = {
    {"Terminate", SIGTERM},
    {"Interrupt", SIGINT},
    {"HangUp", SIGHUP},
};

INSTANTIATE_TEST_SUITE_P(StartupSignals, StartupSignalsTest, ::testing::ValuesIn(kEndingSignals),
                         [](const ::testing::TestParamInfo<EndingSignal>& info) { return info.param.label; });

// The run of the statistics' case in the program: the command line's file converted into the folder, the completion
// sound switched off in the preferences, then, when consented, the consent taken back and given again, each time
// with a watched preference changed; the program quits. What goes wrong is told on stderr, as the child has no test
// to fail.
void ConvertAndChangeThePreferences(MainForm& window, const QString& folder, bool consented)
{
    const auto waitFor = [](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // Only wakes the loop to look at the deadline.
        QTimer wake;
        wake.start(100);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    };
    bool converted = false;
    QObject::connect(&window, &MainForm::AllTranscodingCompleted, &window, [&converted] { converted = true; });
    ConvertInto(window, folder);
    if (!waitFor([&converted] { return converted; }))
        std::fprintf(stderr, "The conversion has not ended\n");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            std::fprintf(stderr, "No preferences dialog\n");
            return;
        }
        dialog->findChild<QAbstractButton*>("playSoundCheckBox")->click();
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    window.findChild<QAction*>("actionPreferences")->trigger();

    Ordane::Gui::ISettingsManager& settings =
        *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
    if (consented) {
        settings.SetBool(Settings::sendStatistics, false);
        settings.SetBool(Settings::overWriteExistingFiles, true);
        settings.SetBool(Settings::sendStatistics, true);
        settings.SetBool(Settings::overWriteExistingFiles, false);
    }
    window.Quit();
}

// The program in a process of its own, so that its usage tracker is its own; the user's consent stored before the
// start (or nothing stored), the output folder not opened after the conversion.
class StartupStatisticsTest : public StartupTest {
protected:
    // The lines of the tracker's file in the program's log folder; none when it was not made.
    std::vector<std::string> RunTheProgram(bool consent)
    {
        {
            SettingsManager settings("Reelforge", "Ordane");
            settings.SetBool(Settings::openFoldersAfterConversion, false);
            if (consent)
                settings.SetBool(Settings::sendStatistics, true);
        }
        const QString folder = QString::fromStdString(Ordane::Testing::TemporaryDirectory() + "/statistics-output");
        ChildProgram program({Ordane::Testing::MediaFixture("h264_aac.mp4")},
                             [folder, consent](MainForm& window) {
                                 ConvertAndChangeThePreferences(window, folder, consent);
                             });
        int status = 0;
        EXPECT_TRUE(program.WaitForEnd(status)) << "The program is still running";
        EXPECT_EQ(Ending(status), "exit status 0");
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(std::getenv("XDG_STATE_HOME"))) {
            if (entry.path().filename() == "statistics.jsonl")
                files.push_back(entry.path().string());
        }
        EXPECT_LE(files.size(), 1u);
        return files.empty() ? std::vector<std::string>() : Lines(files.front());
    }
};

TEST_F(StartupStatisticsTest, WithoutTheUsersConsentNothingIsRecorded)
{
    EXPECT_EQ(RunTheProgram(false), std::vector<std::string>());
}

TEST_F(StartupStatisticsTest, WithTheUsersConsentTheRunIsRecordedInOrderWithoutAPathAndTheConsentCountsAtOnce)
{
    const std::vector<std::string> lines = RunTheProgram(true);
    std::vector<std::string> names;
    std::vector<QJsonObject> parameters;
    for (const std::string& line : lines) {
        const QJsonObject event = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        names.push_back(event.value("name").toString().toStdString());
        parameters.push_back(event.value("parameters").toObject());
        const std::string fixtures = fs::path(Ordane::Testing::MediaFixture("h264_aac.mp4")).parent_path().string();
        for (const std::string& part : {fixtures, Ordane::Testing::TemporaryDirectory(), std::string("h264_aac.mp4")})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
    ASSERT_EQ(names, (std::vector<std::string>{"APP_FIRST_START", "FILE_ADDED", "CONVERT_CLICKED",
                                               "TRANSCODING_SUCCESS", "PREF_CHANGE", "PREF_CHANGE"}));
    EXPECT_EQ(parameters[1].value("INPUT_VIDEO_CODEC_0").toString(), "h264");
    EXPECT_EQ(parameters[1].value("INPUT_AUDIO_CODEC_1").toString(), "aac");
    EXPECT_EQ(parameters[1].value("FILE_EXTENSION").toString(), ".mp4");
    EXPECT_EQ(parameters[2].value("ITEM_COUNT").toString(), "1");
    EXPECT_FALSE(parameters[3].value("PRESET_ID").toString().isEmpty());
    EXPECT_FALSE(parameters[3].value("OUTPUT_FORMAT").toString().isEmpty());
    EXPECT_EQ(parameters[4], (QJsonObject{{"PLAY_SOUND_AFTER_CONVERSION", "NO"}}));
    // The change made while the consent was taken back is missing.
    EXPECT_EQ(parameters[5], (QJsonObject{{"OVERWRITE_OUTPUT_FILES", "NO"}}));
}

} // namespace
