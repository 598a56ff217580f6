/*
 * Checks which modules the export manager calls, in what order and with what arguments, using
 * modules that write each call into a shared log. The fixture initializes the manager first and
 * adds the modules afterwards; a test then puts items of a chosen status into the model, calls the
 * manager and compares the log. The first test covers the recheck with its install offers, the
 * next ones which items are handed out, and the last ones flushing, presets, widgets, replacement,
 * lifetime and the signal.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QSignalSpy>
#include <QWidget>

#include "Applications/Reelforge/Export/ExportManager.h"
#include "Applications/Reelforge/Export/tests/RecordingExportModule.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"

using Ordane::Testing::FakeMediaAnalyser;
using Ordane::Testing::Log;
using Ordane::Testing::ModuleSetup;
using Ordane::Testing::RecordingModule;
using Ordane::Testing::MemorySettingsManager;

namespace {

typedef ITranscoderDataItemInfo Info;
// The manager over a transcoder whose model analyses at once (scripted), with recording modules.
class ExportManagerUnderTest {
public:
    ExportManagerUnderTest()
        : transcoder(boost::make_shared<Transcoder>(settings, Transcoder::PreviewParams{})), manager(nullptr)
    {
        Model().SetAnalyser(std::make_shared<FakeMediaAnalyser>(&Ordane::Testing::ScriptedAnswer));
        manager.Initialize(transcoder);
    }

    TranscoderModel& Model() { return transcoder->GetModel(); }

    boost::shared_ptr<RecordingModule> Add(const ModuleSetup& setup)
    {
        // One log serves the modules of a fixture, so its entries show the order of calls across
        // modules as well as within one.
        auto module = boost::make_shared<RecordingModule>(setup, log);
        manager.AddModule(module);
        return module;
    }
    void Add(const std::vector<ModuleSetup>& setups)
    {
        for (const ModuleSetup& setup : setups)
            Add(setup);
    }

    // An analysed item of that source converted into "/out", then given the status.
    std::string AddItem(const std::string& path, Info::Statuses status)
    {
        const std::string uid = Model().AddItem(path, "/out", "", Ordane::Testing::Mp4Preset("mp4"), {}, {});
        // The status is set through the source path and not the uid, so items that need different
        // statuses need different sources.
        Model().SetStatusForPath(path, status);
        return uid;
    }

    MemorySettingsManager settings;
    boost::shared_ptr<Transcoder> transcoder;
    ExportManager manager;
    Log log;
};

// The fields are the id, whether it is enabled, whether it is available, its answer to an install
// offer and whether it gives a widget.
const ModuleSetup kEnabled{1, true, true, true, false};

// An offer goes to a module that is enabled and unavailable, straight after its own Clean. In the
// case of the stopped offers, 1 is cleaned and accepts, 2 is cleaned and declines, and 3 is
// cleaned but not asked, although it would accept; the result is false.
TEST(ExportManagerStandInRecheck, CleansEveryModuleAndStopsOfferingAtTheFirstDecline)
{
    const struct {
        const char* name;
        // Added in this order; the manager walks them by id.
        std::vector<ModuleSetup> modules;
        bool result;
        Log log;
    } cases[] = {
        {"no module", {}, true, {}},
        {"enabled and available", {{1, true, true, false, false}}, true, {"1 Clean"}},
        {"unavailable but disabled", {{1, false, false, false, false}}, true, {"1 Clean"}},
        {"unavailable, offer accepted", {{1, true, false, true, false}}, true, {"1 Clean", "1 OfferInstall"}},
        {"unavailable, offer declined", {{1, true, false, false, false}}, false, {"1 Clean", "1 OfferInstall"}},
        {"a decline stops the later offers",
         {{3, true, false, true, false}, {2, true, false, false, false}, {1, true, false, true, false}},
         false,
         {"1 Clean", "1 OfferInstall", "2 Clean", "2 OfferInstall", "3 Clean"}},
        {"accepted offers go on",
         {{2, true, false, true, false}, {1, true, false, true, false}, {5, false, false, false, false}},
         true,
         {"1 Clean", "1 OfferInstall", "2 Clean", "2 OfferInstall", "5 Clean"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, since modules and log entries of the case before would
        // otherwise be counted again.
        ExportManagerUnderTest test;
        test.Add(c.modules);
        EXPECT_EQ(test.manager.RecheckModules(), c.result);
        EXPECT_EQ(test.log, c.log);
    }
}

TEST(ExportManagerStandInExport, OnlyAConvertedItemGoesOutWithItsDestinationPath)
{
    const Info::Statuses statuses[] = {
        Info::STATUS_ANALYZING,           Info::STATUS_READY,
        Info::STATUS_CONVERTING,          Info::STATUS_CONVERTED,
        Info::STATUS_TRANSCODING_FAILED,  Info::STATUS_OPEN_FAILED,
        Info::STATUS_DAMAGED_OR_DRM,      Info::STATUS_COPY_PROTECTED,
        Info::STATUS_EXPORTING,           Info::STATUS_EXPORT_FAILED,
        Info::STATUS_ITUNES_NOT_FOUND,    Info::STATUS_UPLOAD_APP_NOT_FOUND,
        Info::STATUS_DVD_BURNER_NOT_FOUND,
    };
    for (const Info::Statuses status : statuses) {
        SCOPED_TRACE(status);
        ExportManagerUnderTest test;
        test.Add(kEnabled);
        const std::string uid = test.AddItem("/media/clip.mkv", status);
        const TranscoderDataItemInfo item = test.Model().GetItem(uid);
        // Makes sure the model took the status; otherwise an empty log would prove nothing about
        // it.
        ASSERT_EQ(item.GetStatus(), status);
        const std::string destination = item.GetDestinationFilePath();
        // A backward search that starts at position 0 can match only there, so this tests for a
        // prefix.
        ASSERT_EQ(destination.rfind("/out/", 0), 0u) << destination;

        test.manager.ExportFile(uid);
        // An item that is already EXPORTING, or whose export failed, is held back just like one
        // that was never converted.
        EXPECT_EQ(test.log, status == Info::STATUS_CONVERTED ? Log{"1 ExportFile " + destination} : Log{});
    }
}

TEST(ExportManagerStandInExport, OnlyEnabledModulesTakeTheFileAndEachRunHandsItAgain)
{
    ExportManagerUnderTest test;
    // Id 2 is available but disabled and must stay out of the log; 4 is added before 3 to show
    // that the id sets the order.
    test.Add({{4, true, false, true, false}, {2, false, true, true, false}, {3, true, true, true, false}});
    const std::string first = test.AddItem("/media/first.mkv", Info::STATUS_CONVERTED);
    const std::string second = test.AddItem("/media/second.avi", Info::STATUS_CONVERTED);
    const std::string firstPath = test.Model().GetItem(first).GetDestinationFilePath();
    const std::string secondPath = test.Model().GetItem(second).GetDestinationFilePath();
    // With equal paths the log could not tell which item a call was for.
    ASSERT_NE(firstPath, secondPath);

    // The second item goes out twice and before the first: the log must follow the calls, and a
    // repeated file is not filtered out. Three calls to two enabled modules make six entries.
    test.manager.ExportFile(second);
    test.manager.ExportFile(first);
    test.manager.ExportFile(second);
    EXPECT_EQ(test.log, (Log{"3 ExportFile " + secondPath, "4 ExportFile " + secondPath, "3 ExportFile " + firstPath,
                             "4 ExportFile " + firstPath, "3 ExportFile " + secondPath,
                             "4 ExportFile " + secondPath}));
}

TEST(ExportManagerStandInExport, AnItemTheModelDoesNotKnowGoesNowhere)
{
    ExportManagerUnderTest test;
    test.Add(kEnabled);
    const std::string uid = test.AddItem("/media/clip.mkv", Info::STATUS_CONVERTED);
    // The item was CONVERTED until now, so its absence from the model is the one reason left for
    // not exporting it.
    test.Model().RemoveItem(uid);

    test.manager.ExportFile(uid);
    test.manager.ExportFile("");
    test.manager.ExportFile("no such uid");
    EXPECT_EQ(test.log, Log{});
}

TEST(ExportManagerStandInExport, NothingGoesOutBeforeTheTranscoderIsGiven)
{
    ExportManagerUnderTest test;
    // A converted item and an enabled module, so that the lack of Initialize alone explains the
    // empty log.
    const std::string uid = test.AddItem("/media/clip.mkv", Info::STATUS_CONVERTED);
    Log log;
    ExportManager uninitialized(nullptr);
    uninitialized.AddModule(boost::make_shared<RecordingModule>(kEnabled, log));

    uninitialized.ExportFile(uid);
    EXPECT_EQ(log, Log{});
}

TEST(ExportManagerStandInModules, FlushAndPresetReachEveryModuleInIdOrder)
{
    ExportManagerUnderTest test;
    // Id 7 is disabled and unavailable and still gets both calls: unlike ExportFile, these do not
    // depend on the module being enabled.
    test.Add({{7, false, false, false, false}, {1, true, true, true, false}, {3, true, false, false, false}});

    test.manager.Flush();
    EXPECT_EQ(test.log, (Log{"1 Flush", "3 Flush", "7 Flush"}));

    test.log.clear();
    test.manager.OnPresetChanged(Ordane::Testing::Mp3Preset("mp3"));
    // A null preset is passed on to the modules and not swallowed.
    test.manager.OnPresetChanged(nullptr);
    EXPECT_EQ(test.log, (Log{"1 PresetChanged mp3", "3 PresetChanged mp3", "7 PresetChanged mp3",
                             "1 PresetChanged null", "3 PresetChanged null", "7 PresetChanged null"}));
}

TEST(ExportManagerStandInModules, WidgetsComeNewInIdOrderWithoutTheNullOnes)
{
    ExportManagerUnderTest test;
    // Id 2 is enabled but gives no widget and is left out, while 5 is disabled and its widget is
    // listed. Id 1 takes the place of the library module that Initialize made, so that module's
    // widget is absent.
    test.Add({{9, true, true, true, true}, {2, true, true, true, false}, {5, false, false, false, true},
              {1, true, true, true, true}});

    const QList<QWidget*> first = test.manager.GetExporterWidgets();
    const QList<QWidget*> second = test.manager.GetExporterWidgets();
    QStringList names;
    for (QWidget* widget : first)
        names << (widget ? widget->objectName() : QString("null"));
    EXPECT_EQ(names, QStringList({"1", "5", "9"}));
    ASSERT_EQ(second.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_NE(second[i], first[i]);
    qDeleteAll(first);
    qDeleteAll(second);
    // A manager without Initialize and without modules gives an empty list.
    EXPECT_TRUE(ExportManager(nullptr).GetExporterWidgets().isEmpty());
}

TEST(ExportManagerStandInModules, AModuleOfTheSameIdReplacesTheEarlierOne)
{
    ExportManagerUnderTest test;
    // The pointer returned by Add is gone at the end of this statement, so the manager's own
    // reference is what keeps the module alive.
    const boost::weak_ptr<RecordingModule> earlier = test.Add({1, true, true, true, false});
    test.Add({1, false, false, false, false});
    EXPECT_TRUE(earlier.expired());

    // The replacement is disabled and unavailable: nothing is offered.
    EXPECT_TRUE(test.manager.RecheckModules());
    // A single entry shows that the earlier module is no longer walked beside its replacement.
    EXPECT_EQ(test.log, Log{"1 Clean"});
    EXPECT_THROW(test.manager.AddModule(nullptr), std::invalid_argument);
}

TEST(ExportManagerStandInModules, TheModulesGoBeforeTheTranscoder)
{
    MemorySettingsManager settings;
    Log log;
    // Starts as false, so the test also fails if the callback never runs.
    bool transcoderAlive = false;
    boost::weak_ptr<Transcoder> transcoder;
    {
        ExportManager manager(nullptr);
        {
            // This pointer ends with the inner block; from then on the transcoder lives only
            // through what the manager holds.
            const auto held = boost::make_shared<Transcoder>(settings, Transcoder::PreviewParams{});
            transcoder = held;
            manager.Initialize(held);
        }
        auto module = boost::make_shared<RecordingModule>(kEnabled, log);
        // The local pointer to the module goes before the manager does, so this runs while the
        // manager is being destroyed and sees whether the transcoder is still there.
        module->onDestroyed = [&] { transcoderAlive = !transcoder.expired(); };
        manager.AddModule(module);
    }
    EXPECT_TRUE(transcoderAlive);
}

TEST(ExportManagerStandInModules, ExportedConnectsByItsNameAndARunEmitsNothing)
{
    ExportManagerUnderTest test;
    // Connecting by name compares text, so the argument types must be spelled as the signal
    // declares them; indexOfSignal gives -1 when nothing matches.
    const QByteArray signature = QMetaObject::normalizedSignature(
        "Exported(std::string,bool,boost::container::flat_map<std::string,std::string>)");
    EXPECT_GE(test.manager.metaObject()->indexOfSignal(signature.constData()), 0) << signature.constData();

    QSignalSpy exported(&test.manager, &ExportManager::Exported);
    test.Add(kEnabled);
    const std::string uid = test.AddItem("/media/clip.mkv", Info::STATUS_CONVERTED);
    EXPECT_TRUE(test.manager.RecheckModules());
    test.manager.ExportFile(uid);
    test.manager.Flush();
    EXPECT_EQ(exported.count(), 0);
    // Clean, ExportFile and Flush: the module was really called, so the zero signals above do not
    // come from an idle run. It is available, so no offer is logged.
    EXPECT_EQ(test.log.size(), 3u);
}

} // namespace
