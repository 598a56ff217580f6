/*
 * Runs the export manager against a real transcoder model and two modules that can send reports,
 * and checks what the reports do to an item's status and to the Exported signal. A test adds an
 * item, converts it through the run host, hands it to the manager and lets a module report on the
 * output path. Reports travel through the event loop, so a test waits with Settle or qWaitFor
 * before it reads their effect. The modules write their calls into one shared log, which shows the
 * order across them.
 */
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>

#include "Applications/Reelforge/Export/ExportManager.h"
#include "Applications/Reelforge/Export/tests/RecordingExportModule.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/ProcessingError.h"

using Ordane::Testing::Log;
using Ordane::Testing::ModuleSetup;
using Ordane::Testing::ReportingModule;

namespace {

typedef ITranscoderDataItemInfo Info;
typedef ExporterTask Task;
// The module's name as the signal gave it and whether the export succeeded, in order of arrival.
typedef std::vector<std::pair<std::string, bool>> Exports;

// The manager over a real model that analyses at once (scripted), with two reporting modules of ids 3 and 2 added
// before Initialize, beside the add-to-library module that Initialize makes (unusable here, and silent).
class ExportManagerTasksTest : public ::testing::Test {
protected:
    ExportManagerTasksTest() : ExportManagerTasksTest({3, true, true, true, true}, {2, true, true, true, true}) {}
    ExportManagerTasksTest(const ModuleSetup& thirdSetup, const ModuleSetup& secondSetup)
        : transcoder(boost::make_shared<Transcoder>(settings, Transcoder::PreviewParams{}))
        , host(Model())
        , manager(nullptr)
        , third(boost::make_shared<ReportingModule>(thirdSetup, log))
        , second(boost::make_shared<ReportingModule>(secondSetup, log))
    {
        // Set before the first item is added, so that AddReady can return an item that is fit for
        // conversion without waiting.
        Model().SetAnalyser(
            std::make_shared<Ordane::Testing::FakeMediaAnalyser>(&Ordane::Testing::ScriptedAnswer));
        // Id 3 goes in before id 2, so that a walk in order of adding would show up in the log.
        manager.AddModule(third);
        manager.AddModule(second);
        manager.Initialize(transcoder);
        // No context object is given, so Qt runs the lambda directly on the thread that emits.
        // That gives the thread check its meaning: one emission from another thread leaves
        // onGuiThread false for the rest of the test.
        QObject::connect(&manager, &ExportManager::Exported,
                         [this](const std::string& name, bool success,
                                const boost::container::flat_map<std::string, std::string>&) {
                             exports.emplace_back(name, success);
                             onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                         });
    }

    TranscoderModel& Model() { return transcoder->GetModel(); }
    Info::Statuses Status(const std::string& uid) { return Model().GetItem(uid).GetStatus(); }

    std::string AddReady(const std::string& source)
    {
        return Model().AddItem(source, "/out", "", Ordane::Testing::Mp4Preset("mp4"), {}, {});
    }
    // A run of the item that ends with the output file; the item is then CONVERTED.
    void Convert(const std::string& uid, const std::string& output)
    {
        TranscoderDataItemInfo taken;
        // A failed ASSERT leaves this helper but not the test that called it, which then goes on.
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
        host.ReportItemConverted(uid, output);
        ASSERT_EQ(Status(uid), Info::STATUS_CONVERTED);
    }
    // Waits until the forwarded reports have all run: a report posted last comes back last.
    void Settle()
    {
        bool reached = false;
        // Queued calls to one object run in the order they were posted, and qWaitFor keeps the
        // event loop turning meanwhile. Only reports sent before this call are covered.
        QMetaObject::invokeMethod(&manager, [&] { reached = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached; }, 60000));
    }

    // Members are built in the order declared here: host needs the transcoder's model and the
    // modules need the log, so each must stay below what it uses.
    Ordane::Testing::MemorySettingsManager settings;
    boost::shared_ptr<Transcoder> transcoder;
    TranscoderModelRunHost host;
    Log log;
    ExportManager manager;
    boost::shared_ptr<ReportingModule> third;
    boost::shared_ptr<ReportingModule> second;
    Exports exports;
    bool onGuiThread = true;
};

// One step of a case: the item is exported, converted again or failed, or a module reports; then the item's
// status is checked.
enum class Act { Export, Reconvert, ReportSecond, ReportThird, ReportElsewhere };
// The state counts for the three Report acts alone; the status is what the item must show once the
// step has settled.
struct Step {
    Act act;
    Task::State state;
    Info::Statuses status;
};

TEST_F(ExportManagerTasksTest, ReportsFoldIntoTheItemsStatusAndAnnounceEachFinishedFile)
{
    const Task::State kAny = Task::InProgress;
    // Two rules show in the longer cases. A module still at work outweighs a failure: after 2
    // fails the item stays EXPORTING while 3 is in progress, and turns to ITUNES_NOT_FOUND when 3
    // is done. A new export forgets the old states: 2 failed in the first run, yet a single Done
    // from 3 in the second run gives CONVERTED.
    const struct {
        const char* name;
        std::vector<Step> steps;
        // The signals expected over the whole case; Done and Failed give one each, InProgress and
        // Skipped give none.
        Exports exported;
    } cases[] = {
        {"in progress then done",
         {{Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportSecond, Task::InProgress, Info::STATUS_EXPORTING},
          {Act::ReportSecond, Task::Done, Info::STATUS_CONVERTED}},
         {{"2", true}}},
        {"one failed while the other is still at work",
         {{Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportSecond, Task::InProgress, Info::STATUS_EXPORTING},
          {Act::ReportThird, Task::InProgress, Info::STATUS_EXPORTING},
          {Act::ReportSecond, Task::Failed, Info::STATUS_EXPORTING},
          {Act::ReportThird, Task::Done, Info::STATUS_ITUNES_NOT_FOUND}},
         {{"2", false}, {"3", true}}},
        {"a skipped file is converted and announced nowhere",
         {{Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportSecond, Task::InProgress, Info::STATUS_EXPORTING},
          {Act::ReportSecond, Task::Skipped, Info::STATUS_CONVERTED}},
         {}},
        {"the same destination again starts from no state",
         {{Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportSecond, Task::Failed, Info::STATUS_ITUNES_NOT_FOUND},
          {Act::Reconvert, kAny, Info::STATUS_CONVERTED},
          {Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportThird, Task::Done, Info::STATUS_CONVERTED}},
         {{"2", false}, {"3", true}}},
        {"a report for a file never exported",
         {{Act::Export, kAny, Info::STATUS_CONVERTED},
          {Act::ReportElsewhere, Task::Failed, Info::STATUS_CONVERTED}},
         {}},
    };
    // The cases share one manager, so the collected signals are cleared for each. Its own source
    // and an output named after the uid keep an earlier case's item out of reach of the reports.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exports.clear();
        const std::string uid = AddReady(std::string("/media/") + c.name + ".mkv");
        const std::string output = "/out/" + uid + ".mp4";
        Convert(uid, output);
        for (const Step& step : c.steps) {
            switch (step.act) {
            case Act::Export:
                manager.ExportFile(uid);
                break;
            case Act::Reconvert:
                Convert(uid, output);
                break;
            case Act::ReportSecond:
                second->Report(output, step.state);
                break;
            case Act::ReportThird:
                third->Report(output, step.state);
                break;
            case Act::ReportElsewhere:
                second->Report("/out/never-exported.mp4", step.state);
                break;
            }
            // A report takes effect only when the event loop runs, so without this the status
            // would be read too early.
            Settle();
            // The number printed on a failure is the act's place in the enum, for instance 2 for
            // ReportSecond.
            EXPECT_EQ(Status(uid), step.status) << static_cast<int>(step.act);
        }
        EXPECT_EQ(exports, c.exported);
    }
    EXPECT_TRUE(onGuiThread);
}

TEST_F(ExportManagerTasksTest, AnUnknownOrFailedItemIsNotExported)
{
    const std::string failed = AddReady("/media/failed.mkv");
    TranscoderDataItemInfo taken;
    ASSERT_TRUE(host.TakeItemForConversion(failed, taken));
    host.ReportItemFailed(failed, Ordane::Proc::ProcessingError(Ordane::Proc::TRANSCODING_EXCEPTION, "", "test"),
                          Info::ACCELERATION_NONE);
    ASSERT_EQ(Status(failed), Info::STATUS_TRANSCODING_FAILED);
    // Drops the two Initialize entries, so that an empty log below means no module was called.
    log.clear();

    manager.ExportFile(failed);
    manager.ExportFile("no such uid");
    EXPECT_EQ(log, Log{});
    // Neither left a task that a report could reach.
    second->Report(taken.GetDestinationFilePath(), Task::Done);
    // Gives a wrongly accepted report the time to change the status or emit, so that the checks
    // below can fail.
    Settle();
    EXPECT_EQ(Status(failed), Info::STATUS_TRANSCODING_FAILED);
    EXPECT_TRUE(exports.empty());
}

TEST_F(ExportManagerTasksTest, ModulesAreWalkedInAscendingIdAndGiveNewWidgetsEachTime)
{
    EXPECT_EQ(log, (Log{"2 Initialize", "3 Initialize"}));
    const std::string uid = AddReady("/media/clip.mkv");
    Convert(uid, "/out/clip.mp4");
    log.clear();
    manager.ExportFile(uid);
    manager.Flush();
    EXPECT_EQ(log, (Log{"2 ExportFile /out/clip.mp4", "3 ExportFile /out/clip.mp4", "2 Flush", "3 Flush"}));

    const QList<QWidget*> first = manager.GetExporterWidgets();
    const QList<QWidget*> again = manager.GetExporterWidgets();
    QStringList names;
    for (QWidget* widget : first)
        names << (widget ? widget->objectName() : QString("null"));
    // The library module's widget leads, which fits its iTunesExporterId of 1; the other names are
    // the module ids.
    EXPECT_EQ(names, QStringList({"ITunesExportModuleWidget", "2", "3"}));
    ASSERT_EQ(again.size(), first.size());
    for (int i = 0; i < first.size(); ++i) {
        EXPECT_NE(again[i], nullptr);
        EXPECT_NE(again[i], first[i]);
    }
    // The lists hold plain pointers to widgets without an owner here, so the test deletes both
    // sets.
    qDeleteAll(first);
    qDeleteAll(again);
}

// Both rows come from one source file and differ in their output path, so a report has to find its
// item by the output and not by the source.
TEST_F(ExportManagerTasksTest, OnlyTheExportedRowOfASourceChangesAndAConvertingRowStays)
{
    const std::string exported = AddReady("/media/twice.mkv");
    const std::string twin = AddReady("/media/twice.mkv");
    Convert(exported, "/out/twice.mp4");
    Convert(twin, "/out/twice (1).mp4");
    manager.ExportFile(exported);
    second->Report("/out/twice.mp4", Task::InProgress);
    Settle();
    EXPECT_EQ(Status(exported), Info::STATUS_EXPORTING);
    EXPECT_EQ(Status(twin), Info::STATUS_CONVERTED);

    // CONVERT again: the earlier run's late report must not mark the new conversion.
    second->Report("/out/twice.mp4", Task::Done);
    second->Report("/out/twice.mp4", Task::Failed);
    TranscoderDataItemInfo taken;
    // The order matters: the Done and Failed above are still waiting in the event queue when the
    // item is taken. Settle then delivers them to an item that is already CONVERTING, and neither
    // may change it.
    ASSERT_TRUE(host.TakeItemForConversion(exported, taken));
    Settle();
    EXPECT_EQ(Status(exported), Info::STATUS_CONVERTING);
    EXPECT_EQ(Status(twin), Info::STATUS_CONVERTED);
}

TEST_F(ExportManagerTasksTest, AThousandReportsFromAWorkerArriveOnTheGuiThreadInOrder)
{
    const std::string uid = AddReady("/media/clip.mkv");
    Convert(uid, "/out/clip.mp4");
    manager.ExportFile(uid);
    constexpr int kReports = 1000;
    std::thread worker([this] {
        for (int i = 0; i < kReports; ++i)
            second->Report("/out/clip.mp4", i % 3 == 1 ? Task::Failed : Task::Done);
    });
    // Joining before the event loop runs works because Report does not wait for the GUI thread;
    // the forwarded calls pile up and are delivered in the wait below.
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([this] { return exports.size() == kReports; }, 60000));
    // Reports 1, 4, 7 and so on were failures. The last index is 999, which leaves no remainder,
    // so the run ends on Done and the status checked below is CONVERTED.
    for (int i = 0; i < kReports; ++i)
        ASSERT_EQ(exports[i], std::make_pair(std::string("2"), i % 3 != 1)) << i;
    EXPECT_TRUE(onGuiThread);
    // The last one was done, and no other module holds the file.
    EXPECT_EQ(Status(uid), Info::STATUS_CONVERTED);
}

// Module 3 would accept an offer, so its missing OfferInstall entry can only come from the decline
// of module 2 before it.
class ExportManagerTasksRecheckTest : public ExportManagerTasksTest {
protected:
    // Both enabled and unavailable; the first offer (id 2) is declined.
    ExportManagerTasksRecheckTest()
        : ExportManagerTasksTest({3, true, false, true, false}, {2, true, false, false, false})
    {
    }
};

TEST_F(ExportManagerTasksRecheckTest, ADeclinedOfferStopsTheRunCleansEveryModuleAndAsksNoLaterOne)
{
    log.clear();
    EXPECT_FALSE(manager.RecheckModules());
    EXPECT_EQ(log, (Log{"2 Clean", "2 OfferInstall", "3 Clean"}));
}

} // namespace
