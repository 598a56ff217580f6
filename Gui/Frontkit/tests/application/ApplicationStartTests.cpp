// Every case runs in its own process (ctest), where it makes the one application object.

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDialog>
#include <QListView>
#include <QMainWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/SettingsManager.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"

using namespace Ordane::Gui;
using Ordane::Testing::CaseFolder;
using Ordane::Testing::TestCustomizationManager;

namespace {

// CheckFirstLaunch() compares the running version with the stored "AppVersion", so a case that
// stores this same string beforehand is no first launch.
const char kVersion[] = "3.2";
// The two links differ in their last part, so the list of opened pages tells which outcome was
// taken: install after an accepted sign-up, reinstall otherwise.
const char kInstallPage[] = "https://example.org/install";
const char kReinstallPage[] = "https://example.org/reinstall";

// The start handling and the show events are recorded in order.
class StartApplication : public Application {
public:
    using Application::Application;

    // The entry is written before the base handling runs, so whatever that handling causes, such
    // as a window shown from the sign-up, stands after "start" in the journal.
    void OnStart(QWidget* mainWindow) override
    {
        journal.push_back("start");
        Application::OnStart(mainWindow);
    }

    std::vector<std::string> journal;
};

// The sign-up is answered with a fixed result; an alert would be a fault here.
class SignUpDialogs : public IApplicationDialogs {
public:
    // Returns at once without opening a dialog. A window named in showDuringSignUp gets its show
    // event inside this call, while the start handling is still waiting for the result.
    int RunSignUp(QWidget*) override
    {
        ++signUps;
        if (showDuringSignUp)
            showDuringSignUp->show();
        return signUpResult;
    }
    void ShowUnhandledExceptionAlert() override { ADD_FAILURE() << "an alert during the start"; }

    int signUpResult = QDialog::Rejected;
    int signUps = 0;
    // Shown from inside the sign-up, as from a nested event loop.
    QWidget* showDuringSignUp = nullptr;
};

class RecordingWindow : public QMainWindow {
public:
    explicit RecordingWindow(std::vector<std::string>& journal) : m_journal(journal) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        m_journal.push_back("show");
        QMainWindow::showEvent(event);
    }

private:
    // Not owned. The journal lives in the fixture's application, which outlives the windows that
    // the test bodies make on the stack.
    std::vector<std::string>& m_journal;
};

// Looks at direct children only. The cast gives null for a child of another type, which then adds
// 0.
int ScrollerCount(const QObject& area)
{
    int count = 0;
    for (const QObject* child : area.children())
        count += dynamic_cast<const Gesture::Scroller*>(child) ? 1 : 0;
    return count;
}

// The constructor readies the application but shows nothing. The start happens when a test body
// shows its first main window, so a test can still change settings or dialogs before that.
class ApplicationStartTest : public ::testing::Test {
protected:
    // The text given here replaces both default links; only PRODUCT_NAME is put in front of it.
    // Each entry needs its own line end, because further entries may follow.
    explicit ApplicationStartTest(const std::string& customization =
                                      std::string("URL_THANK_FOR_INSTALL=") + kInstallPage +
                                      "\nURL_THANK_FOR_REINSTALL=" + kReinstallPage + "\n")
        : application(g_argc, g_argv)
    {
        auto handed = std::make_unique<SignUpDialogs>();
        // Taken before the move, which leaves the unique pointer empty.
        dialogs = handed.get();
        application.SetDialogs(std::move(handed));
        auto manager = boost::make_shared<TestCustomizationManager>(
            Ordane::Testing::WriteCustomization("customization", "PRODUCT_NAME=Reel\n" + customization, ""));
        manager->InitSettings();
        application.SetCustomizationManager(manager);
        // Must follow SetCustomizationManager(), which sets the application version from the
        // customization and would replace this one.
        QCoreApplication::setApplicationVersion(kVersion);
        application.SetLookAndFeelManager(
            boost::make_shared<LookAndFeelManager>(CaseFolder("looks"), std::list<std::string>()));
        settings = boost::make_shared<SettingsManager>("ReelStart", "Ordane");
        application.SetSettingsManager(settings);
        // A widget with a QUrl signal receives the opened links, so no browser starts.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &pages, "anchorClicked");
    }

    ~ApplicationStartTest() override
    {
        // The handlers are registered for the whole process and point at pages, so they have to go
        // before that member is destroyed. The destructor body runs ahead of the members' own
        // destruction.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Gives the links in the order they were opened. Comparing the whole list also catches a
    // second page, not just a wrong one.
    std::vector<std::string> OpenedPages() const
    {
        std::vector<std::string> opened;
        for (const QList<QVariant>& call : pageSpy)
            opened.push_back(call.at(0).toUrl().toString().toStdString());
        return opened;
    }

    // Declared first, because the widget below needs an existing application object and must be
    // destroyed before it.
    StartApplication application;
    // Owned by the application.
    SignUpDialogs* dialogs = nullptr;
    // Shared with the application, so a test can store values before the start and read afterwards
    // what the start wrote.
    boost::shared_ptr<SettingsManager> settings;
    QTextBrowser pages;
    // Declared after pages, which its initializer uses.
    QSignalSpy pageSpy{&pages, &QTextBrowser::anchorClicked};
};

TEST_F(ApplicationStartTest, RunsOnceBeforeTheFirstMainWindowsShowEvent)
{
    QSignalSpy started(&application, &Application::ApplicationStarted);
    RecordingWindow window(application.journal);
    ASSERT_TRUE(QObject::connect(&application, &Application::ApplicationStarted,
                        [this] { application.journal.push_back("started"); }));

    window.show();
    window.hide();
    window.show();
    RecordingWindow second(application.journal);
    second.show();

    // The single start, signal included, is over before the window sees its first show event. The
    // three "show" entries are the first window twice and the second window once.
    EXPECT_EQ(application.journal,
              (std::vector<std::string>{"start", "started", "show", "show", "show"}));
    EXPECT_EQ(started.count(), 1);
}

TEST_F(ApplicationStartTest, ADialogShownFirstDoesNotStart)
{
    QDialog dialog;
    dialog.show();
    // The dialog's show event leaves the start pending for the main window that follows.
    EXPECT_TRUE(application.journal.empty());

    RecordingWindow window(application.journal);
    window.show();
    EXPECT_EQ(application.journal, (std::vector<std::string>{"start", "show"}));
}

TEST_F(ApplicationStartTest, AMainWindowShownDuringTheSignUpDoesNotStartAgain)
{
    RecordingWindow other(application.journal);
    dialogs->showDuringSignUp = &other;
    RecordingWindow window(application.journal);
    window.show();

    EXPECT_EQ(dialogs->signUps, 1);
    // The first "show" belongs to the other window, shown while the sign-up runs; the second is
    // the outer window's own, delivered after the start. A repeated start would add another
    // "start" and a second sign-up.
    EXPECT_EQ(application.journal, (std::vector<std::string>{"start", "show", "show"}));
}

TEST_F(ApplicationStartTest, GivesEachScrollAreaOneScroller)
{
    QListView view;
    view.show();
    view.hide();
    view.show();
    // The first show gives the view its scroller, and showing it again must not add another.
    EXPECT_EQ(ScrollerCount(view), 1);

    QListView prepared;
    // The view is the parent and deletes the scroller. One that is already there has to be found
    // and kept, not doubled.
    new Gesture::Scroller(&prepared);
    prepared.show();
    EXPECT_EQ(ScrollerCount(prepared), 1);
}

TEST_F(ApplicationStartTest, ChecksTheStoredVersion)
{
    // Nothing is stored yet, so the call answers true and stores "3.2". The next call finds the
    // same version and answers false, until "3.3" differs from the stored one.
    EXPECT_TRUE(application.CheckFirstLaunch());
    EXPECT_EQ(settings->GetString("AppVersion", ""), kVersion);
    EXPECT_FALSE(application.CheckFirstLaunch());

    QCoreApplication::setApplicationVersion("3.3");
    EXPECT_TRUE(application.CheckFirstLaunch());
    EXPECT_EQ(settings->GetString("AppVersion", ""), "3.3");
}

TEST_F(ApplicationStartTest, RequestsTheUpdateCheckOnceAfterFiveSeconds)
{
    QSignalSpy started(&application, &Application::ApplicationStarted);
    QSignalSpy requested(&application, &Application::AutoUpdateCheckRequested);
    QMainWindow window;
    window.show();

    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(requested.count(), 0);
    // The guarded pointer turns null when the timer is deleted, which the last check relies on.
    QPointer<QTimer> timer = application.findChild<QTimer*>("autoUpdateCheckTimer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_TRUE(timer->isActive());

    // Runs the event loop until the signal comes. The 30 seconds are only an upper limit for a
    // timer of 5.
    EXPECT_TRUE(requested.wait(30000));
    // Deferred deletions wait for the event loop, so they are delivered here by hand before the
    // timer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(requested.count(), 1);
    EXPECT_FALSE(timer);
}

struct FirstLaunchCase {
    const char* name;
    const char* customization;
    // Null leaves "AppVersion" unstored, which makes the case a first launch.
    const char* storedVersion;
    const char* signUpState;
    // Set even where no sign-up is expected. In "SignedUpBefore" it is Accepted, so a sign-up run
    // by mistake would open the install page instead of the reinstall page.
    int signUpResult;
    int expectedSignUps;
    std::vector<std::string> expectedPages;
    const char* expectedSubmitted;
};

// GoogleTest finds this by the argument's namespace and prints the case name in place of the raw
// bytes.
void PrintTo(const FirstLaunchCase& row, std::ostream* out)
{
    *out << row.name;
}

std::string Links(const char* install = kInstallPage, const char* reinstall = kReinstallPage)
{
    return std::string("URL_THANK_FOR_INSTALL=") + install + "\nURL_THANK_FOR_REINSTALL=" + reinstall + "\n";
}

class FirstLaunchTest : public ApplicationStartTest, public ::testing::WithParamInterface<FirstLaunchCase> {
protected:
    // GetParam() is static and already set when the fixture is built, so the base class can take
    // the case's lines, appended after the links.
    FirstLaunchTest() : ApplicationStartTest(Links() + GetParam().customization) {}
};

TEST_P(FirstLaunchTest, ShowsTheSignUpAndOpensAtMostOnePage)
{
    const FirstLaunchCase& row = GetParam();
    if (row.storedVersion)
        settings->SetString("AppVersion", row.storedVersion);
    // Stored before the window is shown, since the start reads it during that first show.
    settings->SetString(ISettingsManager::KEY_EMAIL_REGISTERED, row.signUpState);
    dialogs->signUpResult = row.signUpResult;

    QMainWindow window;
    window.show();

    EXPECT_EQ(application.IsFirstLaunch(), row.storedVersion == nullptr);
    EXPECT_EQ(dialogs->signUps, row.expectedSignUps);
    EXPECT_EQ(OpenedPages(), row.expectedPages);
    EXPECT_EQ(settings->GetString(ISettingsManager::KEY_EMAIL_SUBMITTED, ""), row.expectedSubmitted);
}

const std::vector<std::string> kNoPage;
const std::vector<std::string> kInstall{kInstallPage};
const std::vector<std::string> kReinstall{kReinstallPage};

// "Accepted" is the one case that opens the install page and marks the address as submitted. With
// "nothing" as the first page, the same result does neither. The case names become part of the
// test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Matrix, FirstLaunchTest,
    ::testing::Values(
        FirstLaunchCase{"SignedUpBefore", "", nullptr, "1", QDialog::Accepted, 0, kReinstall, ""},
        FirstLaunchCase{"DeclinedBefore", "", nullptr, "2", QDialog::Accepted, 0, kReinstall, ""},
        FirstLaunchCase{"SignUpDisabled", "REGISTER_EMAIL_ON_FIRST_START=false\n", nullptr, "", QDialog::Accepted,
                        0, kReinstall, ""},
        FirstLaunchCase{"Accepted", "", nullptr, "", QDialog::Accepted, 1, kInstall, "1"},
        FirstLaunchCase{"Rejected", "", nullptr, "", QDialog::Rejected, 1, kReinstall, ""},
        FirstLaunchCase{"ExplicitThankYou", "URL_ON_FIRST_START=thankyou\n", nullptr, "", QDialog::Rejected, 1,
                        kReinstall, ""},
        FirstLaunchCase{"NoPageAccepted", "URL_ON_FIRST_START=nothing\n", nullptr, "", QDialog::Accepted, 1, kNoPage,
                        ""},
        FirstLaunchCase{"NoPageRejected", "URL_ON_FIRST_START=nothing\n", nullptr, "", QDialog::Rejected, 1, kNoPage,
                        ""},
        FirstLaunchCase{"SameVersion", "", kVersion, "", QDialog::Accepted, 0, kNoPage, ""}),
    [](const ::testing::TestParamInfo<FirstLaunchCase>& info) { return std::string(info.param.name); });

// A thank-you link that is missing or no web page is not handed to the desktop.
class MissingPageTest : public ApplicationStartTest, public ::testing::WithParamInterface<int> {
protected:
    // No install link is given and the reinstall link is a file. The accepted result therefore
    // meets the missing link, the rejected one the link that is no web page.
    MissingPageTest() : ApplicationStartTest("URL_THANK_FOR_REINSTALL=file:///etc/passwd\n") {}
};

TEST_P(MissingPageTest, OpensNoPage)
{
    dialogs->signUpResult = GetParam();
    QMainWindow window;
    window.show();
    EXPECT_TRUE(application.IsFirstLaunch());
    // Shows that the sign-up did run, so the empty page list comes from the links and not from a
    // skipped start.
    EXPECT_EQ(dialogs->signUps, 1);
    EXPECT_EQ(OpenedPages(), kNoPage);
}

INSTANTIATE_TEST_SUITE_P(SignUpResults, MissingPageTest, ::testing::Values(QDialog::Accepted, QDialog::Rejected));

// An application handed no dialogs starts as one whose sign-up was not accepted.
TEST_F(ApplicationStartTest, WithoutDialogsTheFirstStartGoesOnWithoutTheSignUp)
{
    // The application owned the previous dialogs, so the fixture's pointer to them must not be
    // used after this.
    application.SetDialogs(nullptr);
    QSignalSpy started(&application, &Application::ApplicationStarted);
    QMainWindow window;
    window.show();

    EXPECT_TRUE(application.IsFirstLaunch());
    EXPECT_EQ(settings->GetString("AppVersion", ""), kVersion);
    EXPECT_EQ(OpenedPages(), kReinstall);
    EXPECT_EQ(settings->GetString(ISettingsManager::KEY_EMAIL_SUBMITTED, ""), "");
    EXPECT_EQ(started.count(), 1);
    // The timer shows that the start went on to its end after the missing sign-up.
    EXPECT_TRUE(application.findChild<QTimer*>("autoUpdateCheckTimer"));
}

} // namespace
