// Every case runs in its own process (ctest), where it may make the one application object and start glog.

#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QEvent>

#include "Gui/Frontkit/Application.h"
#include "tests/support/LogRecorder.h"
#include "Gui/Frontkit/tests/TestCustomizationManager.h"
#include "Sdk/Keystone/Exception.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"

using namespace Ordane::Gui;
using Ordane::Testing::CaseFolder;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::TestCustomizationManager;
using Ordane::Testing::WriteTextFile;

namespace fs = boost::filesystem;

namespace {

// Seconds in a day; SetAge() multiplies it, so 11 days are 950400 seconds.
const std::time_t kDay = 86400;

// The locale picks the localized entries: with "de_DE", PRODUCT_NAME_DE_DE is taken over
// PRODUCT_NAME. It is set before the application gets the manager and reads its names.
boost::shared_ptr<TestCustomizationManager> MakeCustomization(const std::string& commonText,
                                                              const std::string& productText,
                                                              const std::string& locale = "en_US")
{
    auto manager = boost::make_shared<TestCustomizationManager>(
        Ordane::Testing::WriteCustomization("customization", commonText, productText.c_str()));
    manager->InitSettings();
    manager->SetCurrentLocale(locale);
    return manager;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    // A missing variable gives null, from which no string may be built. The marker also keeps it
    // apart from a variable that is set but empty.
    return value ? value : "(unset)";
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// An empty list contains nothing, so the answer is false for it.
bool AnyContains(const std::vector<std::string>& messages, const std::string& part)
{
    for (const std::string& message : messages) {
        if (Contains(message, part))
            return true;
    }
    return false;
}

// Dates the entry itself (a link too, not its target) back by the days.
void SetAge(const std::string& path, int days)
{
    const timespec then = {std::time(nullptr) - days * kDay, 0};
    // Access and modification time get the same value, so the age does not depend on which one is
    // read.
    const timespec times[2] = {then, then};
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW)) << path;
}

void ExpectPrivateFolder(const std::string& path)
{
    struct stat status {};
    // Looks at the entry itself, so a link to a private folder fails the folder check below.
    ASSERT_EQ(0, ::lstat(path.c_str(), &status)) << path;
    EXPECT_TRUE(S_ISDIR(status.st_mode)) << path;
    // The mask keeps the set-id and sticky bits too, so the mode must be exactly 0700 with none of
    // them set.
    EXPECT_EQ(0700u, status.st_mode & 07777) << path;
    EXPECT_EQ(::geteuid(), status.st_uid) << path;
}

// The temporary folders of these tests lie in the case's own {tmp}, made the system temporary folder.
std::string UseOwnTemporaryFolder()
{
    // Call this before the application is asked for its temporary folder, or the folder would land
    // in the real system one.
    const std::string tmp = CaseFolder("tmp");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    return tmp;
}

// The plain and the localized name differ, so a path shows which of them was used.
const char kReelCustomization[] = "PRODUCT_NAME=Reel\nPRODUCT_NAME_EN_US=Localized Reel\n";

// {tmp}/Reel-{uid}: the product folder of kReelCustomization.
std::string ProductFolder(const std::string& tmp)
{
    // With an effective user id of 1000 this is {tmp}/Reel-1000.
    return tmp + "/Reel-" + std::to_string(::geteuid());
}

// -------------------------------------------------------------------------------------------------------------

TEST(ApplicationTest, StartsWithNothingStored)
{
    Application application(g_argc, g_argv);
    EXPECT_FALSE(application.GetCustomizationManager());
    EXPECT_FALSE(application.GetLookAndFeelManager());
    EXPECT_FALSE(application.GetSettingsManager());
    EXPECT_FALSE(application.GetDecoderPolicy());
    EXPECT_FALSE(application.GetEncoderPolicy());
    EXPECT_FALSE(application.IsFirstLaunch());
    EXPECT_EQ(QCoreApplication::applicationName(), application.ApplicationName());
    // Without a customization there is no product name to build from, and the caller gets an
    // exception instead of a half-filled name or path.
    EXPECT_THROW(application.GetFullApplicationName(), std::logic_error);
    EXPECT_THROW(application.GetApplicationTemporaryFilesDir(), std::logic_error);
}

TEST(ApplicationTest, HoldsTheEnginesPoliciesUntilItEnds)
{
    using Ordane::Proc::PolicyDefault;
    // The array holds a reference of its own to each policy, so the objects are still there to be
    // counted after the application has ended.
    const boost::intrusive_ptr<PolicyDefault> policies[] = {
        PolicyDefault::CreateDecoderPolicy(), PolicyDefault::CreateEncoderPolicy(),
        PolicyDefault::CreateMuxerPolicy(), PolicyDefault::CreateParserPolicy()};
    // Counted before the application exists, as the base for both comparisons below.
    std::vector<long> before;
    for (const auto& policy : policies)
        before.push_back(policy->GetRefCount());
    {
        Application application(g_argc, g_argv);
        application.SetPolicies(policies[0], policies[1], policies[2], policies[3]);
        EXPECT_EQ(policies[0], application.GetDecoderPolicy());
        EXPECT_EQ(policies[1], application.GetEncoderPolicy());
        // Exactly one more reference each. The getters above return before this point, so a
        // pointer they gave by value no longer counts.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(before[i] + 1, policies[i]->GetRefCount()) << "policy " << i;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i], policies[i]->GetRefCount()) << "policy " << i;
}

TEST(ApplicationTest, SwitchesTheComboBoxAnimationOff)
{
    Application application(g_argc, g_argv);
    // Where the other effects are on.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    // With the general switch on, the menu effect reports as enabled. That shows the combo box
    // effect is off by its own setting and not because all effects are off.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateCombo));
}

TEST(ApplicationTest, TakesItsNamesFromTheCustomization)
{
    ::setenv("GLOG_PRODUCT_NAME", "Stale", 1);
    {
        // The inner scope ends the application before the last check, which needs its destructor
        // to have run.
        Application application(g_argc, g_argv);
        // "%2" in a name must not be taken for a place of the next one.
        const auto manager = MakeCustomization(
            "ORGANIZATION_NAME=Org %2\nPRODUCT_NAME=Reel\nPRODUCT_NAME_DE_DE=Sp\xC3\xBCle\nPRODUCT_VERSION_MAJOR=12\n",
            "PRODUCT_SETTINGS_NAME=ReelSettings\nPRODUCT_VERSION_MINOR=1\n", "de_DE");
        application.SetCustomizationManager(manager);

        EXPECT_EQ(manager, application.GetCustomizationManager());
        // Settings name and major version joined, "ReelSettings" and "12". The stale value set
        // above must have been replaced.
        EXPECT_EQ("ReelSettings12", Environment("GLOG_PRODUCT_NAME"));
        // The major number comes from the common text and the minor one from the product text, so
        // both have been read.
        EXPECT_EQ(QString("12.1"), QCoreApplication::applicationVersion());
        EXPECT_EQ(QString::fromUtf8("Sp\xC3\xBCle"), QCoreApplication::applicationName());
        EXPECT_EQ(QString("Org %2"), QCoreApplication::organizationName());
        EXPECT_EQ(QString::fromUtf8("Sp\xC3\xBCle"), application.ApplicationName());
        // Organization, localized name and version, separated by spaces. The "%2" comes through
        // unchanged.
        EXPECT_EQ(QString::fromUtf8("Org %2 Sp\xC3\xBCle 12.1"), application.GetFullApplicationName());

        // Logging runs in the folder that the product settings path names.
        EXPECT_TRUE(google::IsGoogleLoggingInitialized());
        const std::string folder = Environment("XDG_STATE_HOME") + "/Ordane/Logs/ReelSettings12";
        EXPECT_EQ(folder, Environment("ENV_LOG_PATH"));
        LOG(INFO) << "A line for the log file.";
        // glog buffers its lines, so they are written out before the folder is searched.
        google::FlushLogFiles(google::GLOG_INFO);
        bool found = false;
        // The file name begins with the program's name; one match among the entries is enough.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            found = found || Contains(entry.path().filename().string(), "FrontkitApplicationTests.");
        EXPECT_TRUE(found) << "no log file in " << folder;
    }
    EXPECT_FALSE(google::IsGoogleLoggingInitialized()) << "the application object left logging running";
}

TEST(ApplicationTest, TakesASecondCustomizationWithoutRestartingLogging)
{
    Application application(g_argc, g_argv);
    application.SetCustomizationManager(MakeCustomization("PRODUCT_NAME=First\nPRODUCT_SETTINGS_NAME=First\n", ""));
    // Kept from the first customization, since the second one must not move the log folder.
    const std::string logFolder = Environment("ENV_LOG_PATH");

    // glog would abort the process if it were initialised again.
    const auto second = MakeCustomization("PRODUCT_NAME=Second\nPRODUCT_SETTINGS_NAME=Second\n", "");
    application.SetCustomizationManager(second);
    EXPECT_EQ(second, application.GetCustomizationManager());
    EXPECT_EQ(QString("Second"), QCoreApplication::applicationName());
    // The names follow the second customization while logging stays in the folder of the first.
    EXPECT_EQ("Second12", Environment("GLOG_PRODUCT_NAME"));
    EXPECT_EQ(logFolder, Environment("ENV_LOG_PATH"));
    EXPECT_TRUE(google::IsGoogleLoggingInitialized());
}

TEST(ApplicationTest, RunsOnWhenLoggingCannotStart)
{
    // Made before the variables are removed, so only the application's own work runs without them.
    const auto manager = MakeCustomization("PRODUCT_NAME=Reel\n", "");
    // With neither variable there is no log folder.
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    {
        Application application(g_argc, g_argv);
        // Logging fails to start inside this call, yet the names after it must still be set.
        application.SetCustomizationManager(manager);
        EXPECT_FALSE(google::IsGoogleLoggingInitialized());
        EXPECT_EQ(QString("Reel"), QCoreApplication::applicationName());
    }
    // Shutting down logging that never started would have aborted the process.
    SUCCEED();
}

TEST(ApplicationTest, MakesTheTemporaryFolderPrivate)
{
    const std::string tmp = UseOwnTemporaryFolder();
    const std::string product = ProductFolder(tmp);
    // The modes count only where the folders are there beforehand. For "missing" they stay unused.
    const struct {
        const char* label;
        bool there;
        mode_t productMode;
        mode_t tempMode;
    } cases[] = {
        {"missing", false, 0, 0},
        {"there and private", true, 0700, 0700},
        {"there and open to others", true, 0777, 0755},
    };
    Application application(g_argc, g_argv);
    // The plain product name, not the localized one.
    application.SetCustomizationManager(MakeCustomization(kReelCustomization, ""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case begins without the folder, though the same application is asked again. An
        // answer given earlier must not keep it from making or tightening the folder anew.
        fs::remove_all(product);
        if (c.there) {
            fs::create_directories(product + "/temp");
            // The modes of newly made folders depend on the process's umask, so they are set
            // explicitly.
            ASSERT_EQ(0, ::chmod(product.c_str(), c.productMode));
            ASSERT_EQ(0, ::chmod((product + "/temp").c_str(), c.tempMode));
        }
        // Tightening a folder of one's own is no error, so nothing may be logged as one.
        LogRecorder errors(google::GLOG_ERROR);
        EXPECT_EQ(QString::fromStdString(product + "/temp/"), application.GetApplicationTemporaryFilesDir());
        ExpectPrivateFolder(product);
        ExpectPrivateFolder(product + "/temp");
        EXPECT_TRUE(errors.Messages().empty());
    }
}

TEST(ApplicationTest, RemovesOnlyOldPlainFiles)
{
    UseOwnTemporaryFolder();
    const std::string outside = CaseFolder("outside");
    Application application(g_argc, g_argv);
    application.SetCustomizationManager(MakeCustomization(kReelCustomization, ""));
    // This call also makes the folder, into which the files below are put.
    const std::string folder = application.GetApplicationTemporaryFilesDir().toStdString();

    // The order matters, because "subfolder" has to exist before the file inside it. Ages of 11
    // and 9 days lie on either side of the limit. Hidden files, folders, what lies in them and
    // links stay, however old.
    const struct {
        const char* name;
        int age;
        bool removed;
    } files[] = {
        {"old.tmp", 11, true}, {"recent.tmp", 9, false}, {".hidden", 11, false},
        {"subfolder", 11, false}, {"subfolder/old.tmp", 11, false}, {"link", 11, false},
    };
    WriteTextFile(outside + "/target.tmp", "not ours");
    // The target is as old as the link, so a purge that followed the link would have reason to
    // remove it.
    SetAge(outside + "/target.tmp", 11);
    for (const auto& file : files) {
        const std::string path = folder + file.name;
        if (std::string(file.name) == "subfolder")
            fs::create_directory(path);
        else if (std::string(file.name) == "link")
            fs::create_symlink(outside + "/target.tmp", path);
        else
            WriteTextFile(path, "temporary");
    }
    // The folder's own date changes while its entry is written.
    for (const auto& file : files)
        SetAge(folder + file.name, file.age);

    // Created after the set-up, so it records just what the purge logs.
    LogRecorder infos(google::GLOG_INFO);
    application.ClearApplicationTemporaryFiles();

    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // Asks about the entry itself; a check that follows links would report on the target
        // instead.
        EXPECT_EQ(!file.removed, fs::symlink_status(folder + file.name).type() != fs::file_not_found);
    }
    EXPECT_TRUE(fs::exists(outside + "/target.tmp"));
    // The message names the folder without its closing slash, which is cut off here.
    const std::string expected = "Removing all temporary files from directory " + folder.substr(0, folder.size() - 1);
    EXPECT_TRUE(AnyContains(infos.Messages(), expected)) << expected;
}

// What another local user could have put where the temporary folder belongs.
struct Planted {
    // Serves as the test name too, so it has to be unique and made of letters only.
    const char* label;
    bool needsRoot; // only root can give a folder to another user
    // Makes the trap in {tmp}; answers the path that must be refused.
    std::function<std::string(const std::string& product, const std::string& outside)> plant;
};

// GoogleTest prints the parameter with this, as it has no useful form for the stored function.
std::ostream& operator<<(std::ostream& stream, const Planted& planted)
{
    return stream << planted.label;
}

// Used only in cases that run as root, whose id 0 differs from it.
const uid_t kOtherUser = 65534;

const Planted kPlanted[] = {
    {"ProductFolderIsALink", false,
     [](const std::string& product, const std::string& outside) {
         // The target is a real folder of this user, so a check that followed the link would find
         // nothing wrong.
         fs::create_directory_symlink(outside, product);
         return product;
     }},
    {"TempFolderIsALink", false,
     [](const std::string& product, const std::string& outside) {
         fs::create_directory(product);
         ::chmod(product.c_str(), 0700);
         // The product folder above it is private and passes, so the refusal has to come from the
         // check of "temp" itself.
         fs::create_directory_symlink(outside, product + "/temp");
         return product + "/temp";
     }},
    {"ProductFolderIsAFile", false,
     [](const std::string& product, const std::string&) {
         WriteTextFile(product, "a file");
         return product;
     }},
    {"ProductFolderBelongsToAnother", true,
     [](const std::string& product, const std::string&) {
         // "temp" is made as well, so there is a place for an old file that a purge could wrongly
         // reach.
         fs::create_directories(product + "/temp");
         // GoogleTest's fatal assertions need a function without a return value, so a failure is
         // thrown instead.
         if (::chown(product.c_str(), kOtherUser, kOtherUser) != 0)
             throw std::runtime_error("chown failed");
         return product;
     }},
    {"TempFolderBelongsToAnother", true,
     [](const std::string& product, const std::string&) {
         fs::create_directories(product + "/temp");
         ::chmod(product.c_str(), 0700);
         // The product folder stays this user's and private; only "temp" changes hands, so "temp"
         // is the path to be named.
         if (::chown((product + "/temp").c_str(), kOtherUser, kOtherUser) != 0)
             throw std::runtime_error("chown failed");
         return product + "/temp";
     }},
};

class PlantedTemporaryFolderTest : public ::testing::TestWithParam<Planted> {
};

// Sets one trap, then checks three things: the refused path is logged once, a private folder
// directly in {tmp} takes its place until the application ends, and no file behind the trap is
// touched.
TEST_P(PlantedTemporaryFolderTest, IsRefusedForAPrivateFolderOfThisRun)
{
    const Planted& planted = GetParam();
    if (planted.needsRoot && !Ordane::Testing::RunningAsRoot())
        GTEST_SKIP() << "Only root can give a folder to another user";
    const std::string tmp = UseOwnTemporaryFolder();
    const std::string outside = CaseFolder("outside");
    // Gives a linked product folder a real "temp" behind it, which a careless purge could enter.
    fs::create_directory(outside + "/temp");
    const std::string product = ProductFolder(tmp);
    const std::string trap = planted.plant(product, outside);
    // Old files wherever a purge that followed the trap would look.
    std::vector<std::string> baits;
    for (const std::string& folder : {outside, outside + "/temp", product, product + "/temp"}) {
        // Through a link the same folder is reached twice. When the product folder links to
        // {outside}, the file is already there on the second visit and is not listed again.
        // Missing folders and a plain file are skipped.
        if (fs::is_directory(folder) && !fs::exists(folder + "/old.tmp")) {
            WriteTextFile(folder + "/old.tmp", "not ours");
            SetAge(folder + "/old.tmp", 11);
            baits.push_back(folder + "/old.tmp");
        }
    }

    // Declared outside the scope, because it is checked again after the application has ended.
    std::string folder;
    {
        Application application(g_argc, g_argv);
        application.SetCustomizationManager(MakeCustomization(kReelCustomization, ""));
        LogRecorder errors(google::GLOG_ERROR);
        folder = application.GetApplicationTemporaryFilesDir().toStdString();
        const std::vector<std::string> messages = errors.Messages();
        // Later checks read the first message, so the test stops here if there is none.
        ASSERT_EQ(1u, messages.size());
        EXPECT_TRUE(Contains(messages.front(), "[" + trap + "]")) << messages.front();

        ASSERT_FALSE(folder.empty());
        EXPECT_EQ('/', folder.back());
        // Without the closing slash the parent is {tmp}; with it, the parent would be the folder
        // itself.
        const std::string path = folder.substr(0, folder.size() - 1);
        EXPECT_EQ(fs::path(tmp), fs::path(path).parent_path());
        EXPECT_NE(trap, path);
        ExpectPrivateFolder(path);

        // The same folder for the rest of the run, without another complaint.
        application.ClearApplicationTemporaryFiles();
        // The fallback folder is remembered, so files written there earlier in the run stay
        // reachable under the same path.
        EXPECT_EQ(folder, application.GetApplicationTemporaryFilesDir().toStdString());
        EXPECT_EQ(1u, errors.Messages().size());
    }
    EXPECT_FALSE(fs::exists(folder)) << "the private folder outlived the application";
    // The files survive both the purge and the removal of the private folder at the end.
    for (const std::string& bait : baits)
        EXPECT_TRUE(fs::exists(bait)) << bait;
    // Nothing was made where the trap pointed.
    EXPECT_FALSE(fs::exists(outside + "/temp/temp"));
}

INSTANTIATE_TEST_SUITE_P(Traps, PlantedTemporaryFolderTest, ::testing::ValuesIn(kPlanted),
                         [](const ::testing::TestParamInfo<Planted>& info) { return std::string(info.param.label); });

TEST(ApplicationTest, PurgesNothingWithoutATemporaryFolder)
{
    // A TMPDIR below a regular file names no folder, for root too.
    const std::string work = CaseFolder("work");
    WriteTextFile(work + "/file", "");
    ::setenv("TMPDIR", (work + "/file/tmp").c_str(), 1);
    WriteTextFile(work + "/old.tmp", "not temporary");
    SetAge(work + "/old.tmp", 11);
    // With this as the working folder, a purge given an empty path would find the old file.
    ASSERT_EQ(0, ::chdir(work.c_str()));

    Application application(g_argc, g_argv);
    application.SetCustomizationManager(MakeCustomization(kReelCustomization, ""));
    LogRecorder errors(google::GLOG_ERROR);
    // No folder can be made there, not even the private fallback, and the caller has to handle the
    // empty answer.
    EXPECT_EQ(QString(), application.GetApplicationTemporaryFilesDir());
    application.ClearApplicationTemporaryFiles();
    EXPECT_FALSE(errors.Messages().empty());
    // An empty path is the working folder's.
    EXPECT_TRUE(fs::exists(work + "/old.tmp"));
}

TEST(ApplicationTest, PurgesNothingWhenNoPrivateFolderCanBeMade)
{
    // Root may write into a folder whatever its mode, so the refusal could not be brought about.
    REELFORGE_SKIP_IF_ROOT();
    // Set to 0500 next, so that nothing can be created in it, and back to 0700 at the end so that
    // it can be cleared away.
    const std::string tmp = UseOwnTemporaryFolder();
    ::chmod(tmp.c_str(), 0500);
    Application application(g_argc, g_argv);
    application.SetCustomizationManager(MakeCustomization(kReelCustomization, ""));
    LogRecorder errors(google::GLOG_ERROR);
    EXPECT_EQ(QString(), application.GetApplicationTemporaryFilesDir());
    EXPECT_FALSE(errors.Messages().empty());
    ::chmod(tmp.c_str(), 0700);
}

// An event handler that fails with the given exception.
class FailingObject : public QObject {
public:
    // The function is kept and runs anew for each event that the object receives.
    explicit FailingObject(std::function<void()> fail) : m_fail(std::move(fail)) {}
    bool event(QEvent*) override
    {
        m_fail();
        // Reached only if the function returns. Since it throws in each case below, the false that
        // sendEvent() gives must come from the application.
        return true;
    }

private:
    const std::function<void()> m_fail;
};

TEST(ApplicationTest, CatchesWhatAnEventHandlerThrows)
{
    // The three kinds differ in what can be logged: a message, a description attached to the
    // exception, or, for the thrown 42, no more than its type.
    const struct {
        const char* label;
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {"a standard exception", [] { throw std::runtime_error("handler broke"); }, "handler broke"},
        {"an exception of the system",
         [] { BOOST_THROW_EXCEPTION(Ordane::Exception() << Ordane::TagDescription("engine broke")); },
         "engine broke"},
        {"anything else", [] { throw 42; }, "Dynamic exception type: int"},
    };
    Application application(g_argc, g_argv);
    // One application serves the three cases, so it must still deliver events after each failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FailingObject object(c.fail);
        QEvent event(QEvent::User);
        LogRecorder errors(google::GLOG_ERROR);
        // The event is delivered within this call, so the exception is caught and logged before it
        // returns. One that got through would end the test here.
        EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
        const std::vector<std::string> messages = errors.Messages();
        ASSERT_EQ(1u, messages.size());
        EXPECT_TRUE(Contains(messages.front(), c.logged)) << messages.front();
    }
}

} // namespace
