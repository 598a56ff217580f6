/*
 * Checks what the mediator does around a conversion: the steps of a start and their alerts, the
 * sound, revealed folders and export calls at its end, and the statistics, stored presets and item
 * capabilities beside it. The start tests use a source that holds the run open, so its state can
 * be read in the same turn as the click. Others need no engine: they report results through
 * TranscoderModelRunHost or emit the window's signals themselves. Reports to the model reach the
 * window through the event loop, so those tests wait before they look at the outcome.
 */
#include <chrono>
#include <fstream>
#include <future>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/make_shared.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTranslator>

#include "Applications/Reelforge/List/TranscoderModelGuiErrorReporter.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/Export/tests/RecordingExportModule.h"
#include "Applications/Reelforge/tests/program/CustomizedTexts.h"
#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/ProcessingError.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::Calls;
using Ordane::Testing::CustomizedTexts;
using Ordane::Testing::Log;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::MediatorEventsTest;
using Ordane::Testing::ModuleSetup;
using Ordane::Testing::RecordingModule;
using Ordane::Testing::UserSettings;
using Ordane::Testing::WaitingSource;

namespace {

typedef ITranscoderDataItemInfo Info;

// These texts also serve as lookup keys in the translation catalogues, as the last test shows, so
// they must match the mediator's wording letter for letter, including the spaces around the
// address.
const char kUnknownError[] = "Could not start conversion: unknown error occured.";
const char kUnknownErrorBeforeAddress[] = "Could not start conversion: unknown error occured. Contact ";
const char kUnknownErrorAfterAddress[] = ", please.";
const char kNoFiles[] = "Could not start conversion: there are no files to be converted.";
const char kFolderRefused[] = "Invalid destination path. Can't access the specified output folder";
// An address with a character that HTML must escape.
const char kMail[] = "help&care@example.com";

// In the style the theme gave the links.
QString SupportLink()
{
    // The ampersand is escaped both in the link target and in the visible text. The style is read
    // when the function is called, so it is the one of the theme in force at that moment.
    return QString("<a href='mailto:help&amp;care@example.com' style=\"%1\">help&amp;care@example.com</a>")
        .arg(qApp->property("linkStyle").toString());
}

// A module whose check before a run fails as a broken installation would.
class ThrowingModule : public RecordingModule {
public:
    using RecordingModule::RecordingModule;
    // Clean is the first thing a start asks of a module, so the exception arises before anything
    // else of the start has happened.
    void Clean() override { throw std::runtime_error("the module's folder vanished"); }
};

// Declined is a module that is not ready and whose offer to install leads nowhere; Throwing fails
// while it is being checked.
enum class Module { Ready, Declined, Throwing };
// Busy means a second click while the run of the first is still on. NothingChecked leaves the item
// in the list but unselected.
enum class Engine { Idle, Busy, NothingChecked };
// None also covers the declined module, where the start ends without an alert of the mediator's
// own.
enum class Alert { None, Folder, Unknown, NoFiles };

// The first group of fields sets the scene, and the fields from alert onwards say what the click
// must leave behind. History and statistics have flags of their own because they can be written
// although no run starts.
struct StartRow {
    const char* label;
    Module module;
    bool folderRefused; // the output folder lies below a regular file
    Engine engine;
    bool mail;
    Alert alert;
    bool started;
    bool historySaved;
    bool tracked;
    // A part of the one ERROR line the click logs; null: none.
    const char* error;
};

void PrintTo(const StartRow& row, std::ostream* out)
{
    *out << row.label;
}

// One checked item on a source that holds the run it starts, an output folder under the isolated HOME, and a
// recording export module.
class MediatorEventsStartTest : public MediatorEventsTest,
                                public ::testing::WithParamInterface<StartRow> {
protected:
    // The folder carries the row's label, so a search of the stored history cannot hit the folder
    // of another row.
    MediatorEventsStartTest()
        : m_folder(Ordane::Testing::TemporaryDirectory() + "/out-" + GetParam().label),
          m_source(Ordane::Testing::TemporaryDirectory() + "/waiting.mkv"),
          m_texts(GetParam().mail ? kMail : "", "")
    {
        InstallFakes();
        const StartRow& row = GetParam();
        // The third value is true only for the ready module; the test expects the declined one to
        // log a Clean followed by an OfferInstall.
        const ModuleSetup setup{1, true, row.module == Module::Ready, false, false};
        m_mediator.GetExportManager().AddModule(row.module == Module::Throwing
                                                    ? boost::make_shared<ThrowingModule>(setup, m_moduleLog)
                                                    : boost::make_shared<RecordingModule>(setup, m_moduleLog));
        boost::filesystem::create_directories(m_folder);
        Selector().SetDestinationDirectory(QString::fromStdString(m_folder));
        m_uid = Add({m_source.Path()}).front();
        // Selects the item, or deselects it for the row that needs a list with nothing to convert.
        Model().SelectAllItems(row.engine != Engine::NothingChecked);
        if (row.folderRefused) {
            // No directory can be created below a regular file, so the destination "file/out" is
            // refused whatever rights the user has.
            std::ofstream(m_folder + "/file") << "x";
            Selector().SetDestinationDirectory(QString::fromStdString(m_folder + "/file/out"));
        }
    }

    // Only the unknown error has two forms: with a support address the text is built from two
    // pieces around the link, without one it is a single sentence.
    QString ExpectedAlert(Alert alert) const
    {
        switch (alert) {
        case Alert::None:
            return QString();
        case Alert::Folder:
            return kFolderRefused;
        case Alert::Unknown:
            return GetParam().mail ? kUnknownErrorBeforeAddress + SupportLink() + kUnknownErrorAfterAddress
                                   : QString(kUnknownError);
        case Alert::NoFiles:
            return kNoFiles;
        }
        return QString();
    }

    // Searches for the folder as part of the stored text, so it does not depend on how the entries
    // are separated. For the refused destination, which lies below m_folder, it would find that
    // path as well.
    bool HistoryHolds(const std::string& folder) const
    {
        return UserSettings().GetString(Settings::targetHistory, "").find(folder) != std::string::npos;
    }

    const std::string m_folder;
    // Keeps the run from ending until the test calls Release.
    WaitingSource m_source;
    CustomizedTexts m_texts;
    Log m_moduleLog;
    std::string m_uid;
};

TEST_P(MediatorEventsStartTest, ChecksThenStartsReportsAndCounts)
{
    const StartRow& row = GetParam();
    // Set up before the click, so the end of the run cannot be missed.
    QSignalSpy ended(&m_window, &MainForm::AllTranscodingCompleted);
    // Created after the fixture's set-up, so the errors it holds are those logged from the click
    // on.
    LogRecorder errors(google::GLOG_ERROR);

    emit m_window.ConvertStartClicked();
    // In the same turn: the run of the first click is still on.
    if (row.engine == Engine::Busy)
        emit m_window.ConvertStartClicked();

    // Not being ready to start means that a run is on. The waiting source keeps it from finishing
    // before this is read.
    const bool started = !m_mediator.GetTranscoder()->ReadyToStart();
    EXPECT_EQ(started, row.started);
    std::vector<std::string> expectedAlerts;
    if (row.module == Module::Declined) {
        // Checking the whole log shows that the module was asked once and that nothing was
        // exported or flushed.
        EXPECT_EQ(m_moduleLog, (Log{"1 Clean", "1 OfferInstall"}));
    }
    if (row.alert != Alert::None)
        expectedAlerts.push_back(ExpectedAlert(row.alert).toStdString());
    EXPECT_EQ(alerts, expectedAlerts);
    // This form of Calls repeats one entry: a busy engine yields two, as both clicks are counted
    // even though the second starts nothing.
    EXPECT_EQ(statistics, row.tracked ? Calls(row.engine == Engine::Busy ? 2 : 1, "TrackConvertClicked") : Calls());
    EXPECT_EQ(HistoryHolds(m_folder), row.historySaved);
    const std::vector<std::string> logged = errors.Messages();
    // Rows without a text demand an empty error log, so the busy engine must raise its alert
    // without logging an error.
    if (row.error) {
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(row.error), std::string::npos) << logged[0];
    } else {
        EXPECT_EQ(logged, std::vector<std::string>());
    }

    if (started) {
        // The run has to end before the fixture goes away, and it cannot do so until the source
        // lets go.
        m_source.Release();
        EXPECT_TRUE(WaitUntil([&] { return ended.size() == 1; }));
    }
}

// Read together, the rows fix the order of a start. A declined or throwing module and a refused
// folder leave neither history nor statistics, while a list with nothing checked leaves both and
// then fails in the engine. So the checks come first, the folder and the click are recorded next,
// and the engine is started last. In the busy rows started is true because the first click's run
// goes on; only the second click raises the alert.
const StartRow kStartRows[] = {
    {"Started", Module::Ready, false, Engine::Idle, false, Alert::None, true, true, true, nullptr},
    {"ExportModuleDeclined", Module::Declined, false, Engine::Idle, false, Alert::None, false, false, false,
     nullptr},
    {"FolderRefused", Module::Ready, true, Engine::Idle, false, Alert::Folder, false, false, false, nullptr},
    {"EngineBusyWithoutSupportAddress", Module::Ready, false, Engine::Busy, false, Alert::Unknown, true, true, true,
     nullptr},
    {"EngineBusyWithSupportAddress", Module::Ready, false, Engine::Busy, true, Alert::Unknown, true, true, true,
     nullptr},
    {"NothingChecked", Module::Ready, false, Engine::NothingChecked, true, Alert::NoFiles, false, true, true,
     "Exception has been caught while starting conversion. Details: "},
    {"ModuleCheckThrows", Module::Throwing, false, Engine::Idle, false, Alert::Unknown, false, false, false,
     "the module's folder vanished"},
};

INSTANTIATE_TEST_SUITE_P(Rows, MediatorEventsStartTest, ::testing::ValuesIn(kStartRows),
                         [](const ::testing::TestParamInfo<StartRow>& info) { return info.param.label; });

// The error reporter's once-per-run alert is armed by the start and disarmed by a start that throws: an item that
// fails with a listed code afterwards, outside any run, alerts nobody.
class MediatorEventsReporterTest : public MediatorEventsTest {
protected:
    // Fails the item as a run would, without one.
    void FailOutsideARun(const std::string& uid)
    {
        // Plays the engine's part by hand: the item is taken first and then reported as failed,
        // with no run started.
        TranscoderModelRunHost host(Model());
        TranscoderDataItemInfo taken;
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
        host.ReportItemFailed(uid, Ordane::Proc::ProcessingError(Ordane::Proc::ALL_ENCODERS_DISABLED, "aac", "test"),
                              Info::ACCELERATION_NONE);
        // The list hears of it before the reporter, whose report is then queued.
        const MediaFileListModel* list = m_window.findChild<MediaFileListModel*>();
        // Waits on the list because its status change shows that the failure has come through the
        // event loop; looking at the alerts earlier would pass without proving anything.
        ASSERT_TRUE(WaitUntil([&] { return list->GetItem(uid).GetStatus() == Info::STATUS_TRANSCODING_FAILED; }));
        QCoreApplication::processEvents();
    }
};

TEST_F(MediatorEventsReporterTest, AStartThatThrowsLeavesTheReporterDisarmed)
{
    const std::string uid = Add({"/m/clip.mkv"}).front();
    // With nothing selected the click's start throws, which is the case that must disarm the
    // reporter.
    Model().SelectAllItems(false);

    emit m_window.ConvertStartClicked();
    ASSERT_EQ(alerts, std::vector<std::string>{kNoFiles});

    FailOutsideARun(uid);
    // The list still holds only the alert of the click. A reporter left armed would have added the
    // item's failure as a second one.
    EXPECT_EQ(alerts, std::vector<std::string>{kNoFiles});
}

// Tells the test's thread when the engine has finished its run, on the engine's own thread.
class RunEnd : public Ordane::Testing::SilentModelEvents {
public:
    // A promise can be fulfilled only once, and a second call would throw, so an object of this
    // class serves a single run.
    void OnAllTranscodingCompleted(bool, const std::vector<std::string>&) override { m_ended.set_value(); }
    // May be called once for each object, because a promise hands out its future only one time.
    std::future<void> Ended() { return m_ended.get_future(); }

private:
    std::promise<void> m_ended;
};

// The run is over before the window has seen any of its events, so the reporter learns of the run's start only
// from the click: the item's failure must still raise the run's one alert.
TEST_F(MediatorEventsReporterTest, ARunThatEndsBeforeItsEventsAreSeenStillAlertsOnce)
{
    // Switches off every implementation of the mp3 encoder, so that the item fails with
    // ALL_ENCODERS_DISABLED whichever encoders the machine has.
    const auto policy = Ordane::Proc::PolicyDefault::CreateEncoderPolicy();
    for (const std::string& implementation : Ordane::Proc::GetEncoderImplementations("mp3"))
        policy->SetImplementationDisabled("mp3", implementation, true);
    // Must stay alive for the rest of the test, as the conversion takes place within its lifetime.
    const Ordane::Testing::CoreCodecsScope noMp3({}, policy);
    using namespace Ordane::Frontdoor;
    // This item is a real media file that has to be analysed before it can be converted, so the
    // extraction queue is set before the item is added.
    m_mediator.GetTranscoder()->SetMediaInfoExtractionQueue(
        MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE)));
    Selector().SetDestinationDirectory(QString::fromStdString(Ordane::Testing::TemporaryDirectory() + "/no-mp3"));
    const std::string uid = Model().AddItem(Ordane::Testing::MediaFixture("h264_aac.mp4"), "", "",
                                            Ordane::Testing::ShippedPreset("mp3_128"), {}, {});
    ASSERT_TRUE(WaitUntil([&] { return Model().GetItem(uid).GetStatus() != Info::STATUS_ANALYZING; }));
    Model().SelectAllItems(true);
    // Delivers what adding and analysing the item left in the queue, so that the events still to
    // come after the click are those of the run.
    QCoreApplication::processEvents();
    QSignalSpy ended(&m_window, &MainForm::AllTranscodingCompleted);
    RunEnd runEnd;
    // Taken before the handler is registered, and so before the engine's thread can touch the
    // promise.
    std::future<void> engineEnded = runEnd.Ended();
    Model().RegisterEventHandler(&runEnd);

    emit m_window.ConvertStartClicked();
    // Blocks the test's thread without running the event loop, which is what keeps the run's
    // events from reaching the window. A wait with WaitUntil would deliver them and defeat the
    // test. The limit of 60 seconds turns a stuck engine into a failure.
    ASSERT_EQ(engineEnded.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The handler is a local object, so it is taken off the model before it goes out of scope.
    Model().UnregisterEventHandler(&runEnd);
    // Only now does the event loop run, and the window receives the events of a run that is long
    // over.
    ASSERT_TRUE(WaitUntil([&] { return ended.size() == 1; }));

    EXPECT_EQ(Model().GetItem(uid).GetErrorCode(), Ordane::Proc::ALL_ENCODERS_DISABLED);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], TranscoderModelGuiErrorReporter::GetErrorMessage(Model().GetItem(uid)).toStdString());
}

// Files in three folders, given out of order, with a folder given twice and a file given twice.
const std::vector<std::string> kConverted = {"/out/b/2.mp4", "/out/a/1.mp4", "/out/c/3.mp4", "/out/a/4.mp4",
                                             "/out/a/1.mp4"};

// Whether the run succeeded, and the two settings that decide what follows it.
struct EndRow {
    bool success;
    bool sound;
    bool reveal;
};

void PrintTo(const EndRow& row, std::ostream* out)
{
    *out << (row.success ? "success" : "failure") << (row.sound ? ", sound" : "") << (row.reveal ? ", reveal" : "");
}

class MediatorEventsEndTest : public MediatorEventsTest,
                              public ::testing::WithParamInterface<EndRow> {};

TEST_P(MediatorEventsEndTest, SoundRevealAndFlushFollowTheSettingsAndTheResult)
{
    const EndRow& row = GetParam();
    Log moduleLog;
    m_mediator.GetExportManager().AddModule(
        boost::make_shared<RecordingModule>(ModuleSetup{1, true, true, false, false}, moduleLog));
    UserSettings().SetBool(Settings::playSoundAfterConversion, row.sound);
    UserSettings().SetBool(Settings::openFoldersAfterConversion, row.reveal);

    // Sent straight from the window with a made-up list of files; no run takes place.
    emit m_window.AllTranscodingCompleted(row.success, kConverted);

    // The result plays no part here: with the setting on, the sound is expected after a failed run
    // too.
    EXPECT_EQ(m_mediator.sounds,
              row.sound ? std::vector<QString>{":/Sounds/TranscodingCompleted.wav"} : std::vector<QString>());
    std::vector<std::vector<std::string>> reveals;
    // Folders are revealed only after a success, with one request for each folder. The five paths
    // become three requests in the order a, b, c: 1.mp4 and 4.mp4 share the first, and the second
    // mention of /out/a/1.mp4 is dropped.
    if (row.success && row.reveal)
        reveals = {{"file:///out/a/1.mp4", "file:///out/a/4.mp4"}, {"file:///out/b/2.mp4"}, {"file:///out/c/3.mp4"}};
    std::vector<std::vector<std::string>> shown;
    for (const QStringList& uris : m_mediator.fileManager.shown) {
        shown.emplace_back();
        for (const QString& uri : uris)
            shown.back().push_back(uri.toStdString());
    }
    EXPECT_EQ(shown, reveals);
    // The modules are flushed exactly once, whatever the result and the settings.
    EXPECT_EQ(moduleLog, Log{"1 Flush"});
}

// All eight combinations of the three flags, so no setting can hide the effect of another.
INSTANTIATE_TEST_SUITE_P(Matrix, MediatorEventsEndTest,
                         ::testing::Values(EndRow{true, false, false}, EndRow{true, true, false},
                                           EndRow{true, false, true}, EndRow{true, true, true},
                                           EndRow{false, false, false}, EndRow{false, true, false},
                                           EndRow{false, false, true}, EndRow{false, true, true}));

// Items that ended converted, failed and stopped, as a run reports them.
TEST_F(MediatorEventsTest, OnlyConvertedItemsReachTheExportModules)
{
    Log moduleLog;
    m_mediator.GetExportManager().AddModule(
        boost::make_shared<RecordingModule>(ModuleSetup{1, true, true, false, false}, moduleLog));
    const std::vector<std::string> uids = Add({"/m/converted.mkv", "/m/failed.mkv", "/m/stopped.mkv"});
    QSignalSpy completed(&m_window, &MainForm::TranscodingTaskComplete);
    TranscoderModelRunHost host(Model());
    // All three items are taken before any is reported, as an item must be in conversion before
    // its result can be reported.
    for (const std::string& uid : uids) {
        TranscoderDataItemInfo taken;
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
    }
    host.ReportItemConverted(uids[0], "/out/converted.mp4");
    host.ReportItemFailed(uids[1], Ordane::Proc::ProcessingError(Ordane::Proc::TRANSCODING_EXCEPTION, "", "test"),
                          Info::ACCELERATION_NONE);
    host.ReportItemStopped(uids[2]);
    // Only the converted item makes the window signal a completed task, so one signal is all the
    // wait expects.
    ASSERT_TRUE(WaitUntil([&] { return completed.size() == 1; }));

    // The window reports what the engine did not: the other two and an item it never had.
    for (const std::string& uid : {uids[1], uids[2], std::string("unknown")})
        emit m_window.TranscodingTaskComplete(uid);

    // Of four signals only one leads to an export, so the mediator must look at the item's state
    // and not trust the signal. The path is read from the model, which makes the test independent
    // of how a destination is written there.
    EXPECT_EQ(moduleLog, Log{"1 ExportFile " + Model().GetItem(uids[0]).GetDestinationFilePath()});
}

TEST_F(MediatorEventsTest, TheStatisticsHearOfEachExportAndOfTheStart)
{
    InstallFakes();
    emit m_mediator.GetExportManager().Exported("7", false, {{"folder", "/out"}});
    emit Ordane::Testing::App().ApplicationStarted();

    const auto lookAndFeel = Ordane::Testing::App().GetLookAndFeelManager();
    // Theme, locale and first launch are asked from the application, so the expected text fits
    // whatever state the test starts in.
    EXPECT_EQ(statistics, (Calls{"TrackExport 7 failed folder=/out",
                                 "TrackApplicationStarted " + lookAndFeel->GetCurrentTheme() + " " +
                                     lookAndFeel->GetCurrentLocale() +
                                     (Ordane::Testing::App().IsFirstLaunch() ? " first" : " again")}));
}

// The file the next start reads the user presets from.
boost::intrusive_ptr<const Ordane::Conf::IPreset> StoredUserPreset(const std::string& id)
{
    // A fresh storage knows only what is in the files. The mediator's own storage would return the
    // preset even if it had never been written.
    const auto reread = Ordane::Frontdoor::PresetStorage::Create();
    reread->LoadPresets(Settings::StandardPresetsPath(), Settings::UserPresetsPath());
    return reread->GetPreset(id);
}

TEST_F(MediatorEventsTest, AddedAndDeletedUserPresetsAreWrittenToTheUserPresetsFile)
{
    const auto storage = m_mediator.GetPresetStorage();
    // Copies a shipped preset and goes by the id the storage gives the copy, so the original is
    // not the one looked up later.
    const std::string id = storage->AddUserPreset(storage->GetPreset("mp4_h264_aac_720p"))->GetId();
    // Read back at once, without running the event loop: the file must be written by the time
    // AddUserPreset returns, and likewise after the deletion.
    const auto stored = StoredUserPreset(id);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName(), storage->GetPreset(id)->GetName());

    storage->DeleteUserPreset(id);
    EXPECT_EQ(StoredUserPreset(id), nullptr);
}

TEST_F(MediatorEventsTest, AnItemsCapabilityReachesTheModelOnlyForAKnownItem)
{
    const std::string uid = Add({"/m/clip.mkv"}).front();
    // The kind a conversion used, which the capabilities manager never reports on its own.
    m_mediator.SetItemCapabilities(uid, Info::ACCELERATION_CUDA, true);
    m_mediator.SetItemCapabilities("unknown", Info::ACCELERATION_IM_HW, true);

    EXPECT_EQ(Model().GetItem(uid).GetLastUsedTranscodingAccelerationCapabilities(), Info::ACCELERATION_CUDA);
    // The call with the unknown uid must not have created an item; a lookup of that uid gives one
    // whose own uid is empty.
    EXPECT_EQ(Model().GetItemUids(), std::vector<std::string>{uid});
    EXPECT_TRUE(Model().GetItem("unknown").GetUid().empty());
}

TEST(MediatorEventsTexts, EveryLocaleTranslatesThePreviewTitlesAndTheStartErrors)
{
    const char* const texts[] = {"Output Preview",
                                 "Input Preview",
                                 kUnknownErrorBeforeAddress,
                                 kUnknownErrorAfterAddress,
                                 kUnknownError,
                                 kNoFiles};
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        // A new translator for each locale, so a text missing in one language cannot be answered
        // by the catalogue loaded before it.
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts)
            Ordane::Testing::ExpectTranslated(catalogue, locale, "Mediator", text);
    }
}

} // namespace
