/*
 * Tests how a manager with its own worker queue works out the acceleration kind of presets and
 * items, and how it tells its sinks. The encoders on offer come from lists and policies set by
 * each test. Work enters through Post or through model and storage events, runs on the worker, and
 * comes out as reports that a recording sink keeps under a mutex. Tests therefore call Drain or
 * wait on a sink before they look at results. The last tests cover sinks removed while reports
 * flow, destruction with calls still queued, and posting from several threads.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderAccelerationCapabilitiesManager.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Rulebook/PolicyDefault.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaInfoExtractorQueue;
using Ordane::Frontdoor::PresetStorage;
namespace fs = boost::filesystem;

namespace {

typedef ITranscoderDataItemInfo Info;
typedef TranscoderAccelerationCapabilitiesManager Manager;
typedef boost::intrusive_ptr<Manager> ManagerPtr;

// Implementations stand in the order they are tried, so without a policy the front one decides the
// kind: h264 under NVIDIA meets h264_nvenc before libx264. Neither list has an entry for vp8,
// which is why webm_vp8_vorbis is expected to give ACCELERATION_NONE.
const FakeCodecFactory::Lists NO_HARDWARE = {{"h264", {"libx264"}}, {"hevc", {"libx265"}}};
const FakeCodecFactory::Lists NVIDIA = {{"h264", {"h264_nvenc", "libx264"}}, {"hevc", {"hevc_nvenc", "libx265"}}};

// Loads the presets from the source tree, not a made-up list, so ids used below, such as
// mp4_h264_aac or mp3_128, must stay in presets.json.
boost::intrusive_ptr<PresetStorage> ShippedStorage()
{
    const auto storage = PresetStorage::Create();
    storage->SetPresetOrderer(Ordane::Frontdoor::PresetOrderer::Create(REELFORGE_PRESETS_DIR "/order.json"));
    storage->LoadPresets(REELFORGE_PRESETS_DIR "/presets.json", "");
    return storage;
}

// Runs on the manager's queue after everything posted before it: what those calls reported has been reported.
bool Drain(Manager& manager)
{
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    // The flag is set and notified under the lock, so once the waiter sees done, notify_all has
    // already returned and the local condition variable can go.
    manager.Post([&] {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        ran.notify_all();
    });
    std::unique_lock<std::mutex> lock(mutex);
    // The predicate covers a call that ran before the wait began: done is then already true and no
    // notification is needed.
    return ran.wait_for(lock, RecordingModelEvents::PATIENCE, [&] { return done; });
}

// Every report, and, as the program's owner does, each item report handed to the model.
class RecordingSink : public ITranscoderAccelerationCapabilitiesEventSink {
public:
    // Without a model the sink only records. With one, a report changes the model, and that change
    // can come back to the manager as an event.
    explicit RecordingSink(TranscoderModel* model = nullptr) : m_model(model) {}

    void SetPresetsCapabilities(PresetsCapabilities capabilities) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_presets.push_back(std::move(capabilities));
    }
    void SetItemCapabilities(const std::string& uid, Info::TranscodingAccelerationCapabilities kind,
                             bool lastUsed) override
    {
        // The model is told before the report is recorded, so whoever WaitFor wakes finds the kind
        // in the model already; Reaches depends on this. It is also done outside m_mutex, so the
        // lock is not held while model code runs.
        if (m_model)
            m_model->SetTranscodingAccelerationCapabilitiesForItem(uid, kind, lastUsed);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_items.push_back({uid, kind});
            // Stays set once any report came with lastUsed, so one check at the end of a test
            // covers all its reports.
            if (lastUsed)
                m_lastUsedReported = true;
        }
        m_reported.notify_all();
    }

    // Returns a copy, because the worker may append another report as soon as the lock is
    // released.
    std::vector<PresetsCapabilities> Presets()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_presets;
    }
    // The item's reports, in order.
    std::vector<Info::TranscodingAccelerationCapabilities> Item(const std::string& uid)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Info::TranscodingAccelerationCapabilities> kinds;
        for (const auto& report : m_items) {
            if (report.first == uid)
                kinds.push_back(report.second);
        }
        return kinds;
    }
    // The last kind reported, ACCELERATION_NONE (the model's start) when none was.
    Info::TranscodingAccelerationCapabilities Last(const std::string& uid)
    {
        const auto kinds = Item(uid);
        return kinds.empty() ? Info::ACCELERATION_NONE : kinds.back();
    }
    // Waits until the last kind reported is that one; false after RecordingModelEvents::PATIENCE.
    bool WaitFor(const std::string& uid, Info::TranscodingAccelerationCapabilities kind)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_reported.wait_for(lock, RecordingModelEvents::PATIENCE, [&] {
            // Searches from the newest report back and skips other items. An item without reports
            // counts as ACCELERATION_NONE, so waiting for that kind returns at once for it.
            const auto last = std::find_if(m_items.rbegin(), m_items.rend(),
                                           [&](const auto& report) { return report.first == uid; });
            return (last == m_items.rend() ? Info::ACCELERATION_NONE : last->second) == kind;
        });
    }
    bool LastUsedReported()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastUsedReported;
    }

private:
    // Not owned: the model must outlive the sink.
    TranscoderModel* const m_model;
    std::mutex m_mutex;
    std::condition_variable m_reported;
    std::vector<PresetsCapabilities> m_presets;
    // One history for all items, in order of arrival. Entries stay after an item leaves the model,
    // so a test can still count the reports of a removed item.
    std::vector<std::pair<std::string, Info::TranscodingAccelerationCapabilities>> m_items;
    bool m_lastUsedReported = false;
};

// The preset table: what a conversion would try first for the preset's video, by the machine and the policy.
TEST(CapabilitiesManagerPresetTest, APresetTakesTheKindOfTheFirstEncoderTheConversionWouldTry)
{
    // Two hardware encoders stand before the software one, so a policy's effect shows: with
    // h264_nvenc disabled the next in line is h264_vaapi, and the kind is 2 instead of 4.
    const FakeCodecFactory::Lists all = {{"h264", {"h264_nvenc", "h264_vaapi", "libx264"}}};
    // Both helpers return the interface pointer, so their results fit the policy column of the
    // table; a case with nullptr brings no policy.
    const auto disabling = [](const std::string& implementation) {
        const auto policy = Ordane::Proc::PolicyDefault::CreateEncoderPolicy();
        policy->SetImplementationDisabled("h264", implementation, true);
        return boost::intrusive_ptr<Ordane::Proc::IPolicyEx>(policy);
    };
    const auto ordering = [](const std::vector<std::string>& order) {
        const auto policy = Ordane::Proc::PolicyDefault::CreateEncoderPolicy();
        policy->SetImplementationListOrder("h264", order);
        return boost::intrusive_ptr<Ordane::Proc::IPolicyEx>(policy);
    };
    const struct {
        std::string name;
        FakeCodecFactory::Lists encoders;
        boost::intrusive_ptr<Ordane::Proc::IPolicyEx> policy;
        std::string preset;
        // The number expected in the report: 4 where an nvenc encoder comes first, 2 for vaapi or
        // qsv, 0 where software comes first, no encoder is left, or the preset is audio.
        int kind;
    } cases[] = {
        {"no hardware", NO_HARDWARE, nullptr, "mp4_h264_aac", 0},
        {"nvenc available", NVIDIA, nullptr, "mp4_h264_aac", 4},
        {"vaapi available", {{"h264", {"h264_vaapi", "libx264"}}}, nullptr, "mp4_h264_aac", 2},
        {"quick sync available", {{"h264", {"h264_qsv", "libx264"}}}, nullptr, "mp4_h264_aac", 2},
        {"nvenc disabled by the policy", all, disabling("h264_nvenc"), "mp4_h264_aac", 2},
        {"vaapi ordered before nvenc", all, ordering({"h264_vaapi", "h264_nvenc"}), "mp4_h264_aac", 2},
        {"software first in the list", {{"h264", {"libx264", "h264_nvenc"}}}, nullptr, "mp4_h264_aac", 0},
        {"every encoder disabled", {{"h264", {"h264_nvenc"}}}, disabling("h264_nvenc"), "mp4_h264_aac", 0},
        {"an audio preset", NVIDIA, nullptr, "mp3_128", 0},
    };
    const auto storage = ShippedStorage();
    TranscoderModel model;
    MemorySettingsManager settings;
    const ManagerPtr manager = Manager::Create(model, storage, settings);
    RecordingSink sink;
    manager->AddSink(&sink);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round. Drain below returns only after the update has run, so the worker is
        // done with this case's encoders before the next case sets its own.
        const CoreCodecsScope codecs(c.encoders, c.policy);
        // Binds a raw pointer, so a queued call holds no reference to the manager and cannot keep
        // it alive from inside its own queue.
        manager->Post(boost::bind(&Manager::DoUpdateCapabilities, manager.get()));
        ASSERT_TRUE(Drain(*manager));
        // The sink is shared by all cases and keeps the reports of earlier ones, hence back() for
        // the current case.
        const auto reports = sink.Presets();
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().at(c.preset), c.kind);
        // Every preset of the storage, and no other.
        ASSERT_EQ(reports.back().size(), storage->GetPresets().size());
        // With the sizes equal, finding each id once leaves no room for a stray entry.
        for (const auto& preset : storage->GetPresets())
            EXPECT_EQ(reports.back().count(preset->GetId()), 1u) << preset->GetId();
    }
    manager->RemoveSink(&sink);
}

TEST(CapabilitiesManagerPresetTest, AUserPresetAddedOrDeletedIsReportedWithTheOthers)
{
    const CoreCodecsScope codecs(NVIDIA);
    const auto storage = ShippedStorage();
    TranscoderModel model;
    MemorySettingsManager settings;
    const ManagerPtr manager = Manager::Create(model, storage, settings);
    // Registered after the shipped presets were loaded, so only the addition and the deletion
    // below reach the manager as storage events.
    storage->RegisterEventHandler(manager.get());
    RecordingSink sink;
    manager->AddSink(&sink);

    const std::string id = storage->AddUserPreset(storage->GetPreset("mp4_h264_aac_720p"))->GetId();
    ASSERT_TRUE(Drain(*manager));
    // Exactly one report for one change: the new preset arrives in a full table, not in a report
    // of its own. The deletion then brings the count to 2.
    ASSERT_EQ(sink.Presets().size(), 1u);
    EXPECT_EQ(sink.Presets().back().at(id), Info::ACCELERATION_CUDA);
    storage->DeleteUserPreset(id);
    ASSERT_TRUE(Drain(*manager));
    ASSERT_EQ(sink.Presets().size(), 2u);
    EXPECT_EQ(sink.Presets().back().count(id), 0u);

    // The storage was given a raw pointer, so the manager is taken out before it is destroyed at
    // the end of the test.
    storage->UnregisterEventHandler(manager.get());
    manager->RemoveSink(&sink);
}

// A model whose items are analysed for real, a manager registered with it first, and a sink that hands the item
// reports to the model as the program does.
class CapabilitiesManagerItemTest : public ::testing::Test {
protected:
    CapabilitiesManagerItemTest()
        : queue(MediaInfoExtractorQueue::Create(
              Ordane::Frontdoor::CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE))),
          transcoder(settings, {0, 0, 0, 0}),
          manager(Manager::Create(transcoder.GetModel(), ShippedStorage(), settings)),
          sink(&transcoder.GetModel())
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
        // The value is written before the call is posted, because the manager reads it later, on
        // its worker.
        settings.SetBool(Settings::losslessConversion, false);
        manager->Post(boost::bind(&Manager::DoRereadSettings, manager.get()));
        Model().RegisterEventHandler(manager.get());
        manager->AddSink(&sink);
        // After the manager: an event it has seen, it has queued.
        events = std::make_unique<RecordingModelEvents>(Model());
    }
    ~CapabilitiesManagerItemTest() override
    {
        // Undoes the constructor's registrations while the model, manager and sink are all still
        // alive; the members themselves are destroyed only after this body.
        events.reset();
        Model().UnregisterEventHandler(manager.get());
        manager->RemoveSink(&sink);
    }

    TranscoderModel& Model() { return transcoder.GetModel(); }

    // The model and the manager learn of the mode separately: the model directly, the manager by
    // reading the settings again. That reading is only queued on return, so callers check its
    // effect with Reaches, or after a Drain.
    void SetLossless(bool lossless)
    {
        settings.SetBool(Settings::losslessConversion, lossless);
        Model().SetLosslessConversionEnabled(lossless);
        manager->Post(boost::bind(&Manager::DoRereadSettings, manager.get()));
    }

    // Items of the files with the preset, once analysed and worked out.
    std::vector<std::string> AddAnalysed(const std::vector<std::string>& paths, const std::string& presetId)
    {
        // A folder named after the running test keeps the tests' output apart. A test may call
        // this several times, as create_directories accepts a folder that exists.
        const std::string folder = TemporaryDirectory() + "/" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
        const std::vector<std::string> uids = Model().AddListItems(paths, folder, ShippedPreset(presetId), {}, {});
        // The event lines are ignored and serve only as a wake-up; the status of each item is
        // asked from the model. One item still in STATUS_ANALYZING keeps the wait going.
        EXPECT_TRUE(events->WaitFor([&](const std::vector<std::string>&) {
            for (const std::string& uid : uids) {
                if (Model().GetItem(uid).GetStatus() == Info::STATUS_ANALYZING)
                    return false;
            }
            return true;
        }));
        // The manager is registered ahead of the recorder, so the work for an event seen above is
        // queued by now, and draining finishes it.
        EXPECT_TRUE(Drain(*manager));
        return uids;
    }

    // Whether the manager comes to report that kind of the item (the model's events may reach it after the
    // caller's change returned) and still holds it once its queue is worked off; the model then holds it too.
    bool Reaches(const std::string& uid, Info::TranscodingAccelerationCapabilities kind)
    {
        // Returns at once if the kind is already the last one reported. The Drain and the second
        // look at Last then matter: they catch a later report that moves the item away again.
        const bool reached = sink.WaitFor(uid, kind);
        EXPECT_TRUE(Drain(*manager));
        EXPECT_EQ(Model().GetItem(uid).GetTranscodingAccelerationCapabilities(), sink.Last(uid));
        return reached && sink.Last(uid) == kind;
    }

    // The order of these members matters. The transcoder is built from settings, the manager and
    // the sink from the transcoder's model, and destruction runs the other way, so the model and
    // settings outlive those that refer to them.
    MemorySettingsManager settings;
    boost::intrusive_ptr<MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    ManagerPtr manager;
    RecordingSink sink;
    std::unique_ptr<RecordingModelEvents> events;
};

// A video effect description holding a single turn by 90 degrees. The pictures have to be changed
// for it, so an item that carries it cannot be copied.
Ordane::Core::Property Rotation()
{
    Ordane::Core::Property description(Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    description.SetChild(Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS)
        .Add(Ordane::Proc::IRotate::MakeSettings(90, false));
    return description;
}

TEST_F(CapabilitiesManagerItemTest, AnItemIsCopiedOnlyWhenTheLosslessModeIsOnAndTheRunWouldCopyIt)
{
    const CoreCodecsScope codecs(NVIDIA);
    // ACCELERATION_VELOCAST is the kind reported for a copy. Where a copy is ruled out, the
    // encoder list decides: hevc finds hevc_nvenc and gives CUDA, while vp8 finds nothing and
    // gives NONE.
    const struct {
        std::string name;
        bool lossless;
        std::string preset;
        std::function<void(TranscoderModel&, const std::string&)> edit;
        Info::TranscodingAccelerationCapabilities kind;
    } cases[] = {
        {"lossless off", false, "mp4_h264_aac", nullptr, Info::ACCELERATION_CUDA},
        {"same codecs", true, "mp4_h264_aac", nullptr, Info::ACCELERATION_VELOCAST},
        {"a cut", true, "mp4_h264_aac",
         [](TranscoderModel& model, const std::string& uid) {
             model.AddGlobalEffectForItem(uid, CutEntry(700000, 1500000));
         },
         Info::ACCELERATION_CUDA},
        {"a rotation", true, "mp4_h264_aac",
         [](TranscoderModel& model, const std::string& uid) { model.AddVideoEffectForItem(uid, Rotation()); },
         Info::ACCELERATION_CUDA},
        {"a preset of another codec", true, "mp4_hevc_aac", nullptr, Info::ACCELERATION_CUDA},
        {"a preset of another codec, no hardware", true, "webm_vp8_vorbis", nullptr, Info::ACCELERATION_NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the model with one item per case, so neither items nor effects carry over.
        Model().RemoveAllItems();
        SetLossless(c.lossless);
        const std::string uid = AddAnalysed({MediaFixture("h264_aac.mp4")}, c.preset)[0];
        // Edited only after analysis, so the kind has to move in answer to a change: with a cut it
        // goes from VELOCAST to CUDA.
        if (c.edit)
            c.edit(Model(), uid);
        EXPECT_TRUE(Reaches(uid, c.kind));
        // The item's own setting goes back when the effect does.
        if (c.edit && c.lossless) {
            // Both kinds of effect are removed whichever the case added, so one path serves the
            // cut and the rotation.
            Model().RemoveAllVideoEffectsFromItem(uid);
            Model().RemoveGlobalEffectFromItem(uid, Ordane::Proc::IFilterCutController::CLASS_ID);
            EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_VELOCAST));
        }
    }
    // Nothing was converted in this test, so no report may claim to be about the kind last used.
    EXPECT_FALSE(sink.LastUsedReported());
}

TEST_F(CapabilitiesManagerItemTest, ReadingTheSettingsAgainFollowsTheLosslessModeAndTheDeinterlacing)
{
    const CoreCodecsScope codecs(NVIDIA);
    SetLossless(true);
    settings.SetBool(Settings::enableAutoDeinterlace, true);
    const std::string uid = AddAnalysed({MediaFixture("interlaced.mkv")}, "mkv_h264_aac")[0];
    // Interlaced pictures are deinterlaced, not copied.
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_CUDA));
    settings.SetBool(Settings::enableAutoDeinterlace, false);
    // Prompts the manager to look at the item again while it still holds the old settings. The
    // kind must stay CUDA although the stored value has changed.
    Model().NotifyChangesRejected(uid);
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_CUDA)) << "the settings are read again only when asked";
    manager->Post(boost::bind(&Manager::DoRereadSettings, manager.get()));
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_VELOCAST));
    SetLossless(false);
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_CUDA));
}

TEST_F(CapabilitiesManagerItemTest, InJoinModeTheJoinedItemTakesTheGeneralPresetsKindAndTheMembersNone)
{
    const CoreCodecsScope codecs(NVIDIA);
    SetLossless(true);
    // The joined item takes its kind from the general preset, so this is set before join mode is
    // switched on. Items get their own preset in AddAnalysed.
    Model().UpdateGeneralPreset(ShippedPreset("mp4_hevc_aac"));
    const auto uids = AddAnalysed({MediaFixture("h264_aac.mp4"), MediaFixture("video_only.mkv")}, "mp4_hevc_aac");
    EXPECT_TRUE(Reaches(uids[0], Info::ACCELERATION_CUDA));

    Model().SetJoinModeEnabled(true);
    const std::string joined = Model().GetJoinedItemUid();
    EXPECT_TRUE(Reaches(joined, Info::ACCELERATION_CUDA));
    for (const std::string& uid : uids)
        EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_NONE));
    Model().UpdateGeneralPreset(ShippedPreset("webm_vp8_vorbis"));
    EXPECT_TRUE(Reaches(joined, Info::ACCELERATION_NONE));
    // A join never copies, though the first member alone would be copied.
    Model().UpdateGeneralPreset(ShippedPreset("mp4_h264_aac"));
    // CUDA rather than VELOCAST, with lossless on and a preset that matches the first member's
    // codec: the join is encoded.
    EXPECT_TRUE(Reaches(joined, Info::ACCELERATION_CUDA));
    EXPECT_TRUE(Reaches(uids[0], Info::ACCELERATION_NONE));

    // Both members come back as copies, so the last general preset, mp4_h264_aac, now applies to
    // them; with the mp4_hevc_aac they were added with, they would be encoded.
    Model().SetJoinModeEnabled(false);
    for (const std::string& uid : uids)
        EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_VELOCAST));
}

TEST_F(CapabilitiesManagerItemTest, AnItemIsReportedOnlyWhenItsKindChanges)
{
    const CoreCodecsScope codecs(NVIDIA);
    const std::string uid = AddAnalysed({MediaFixture("h264_aac.mp4")}, "mp4_h264_aac")[0];
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_CUDA));
    // The report handed to the model came back as a change; more changes and a full update follow: none is
    // reported again.
    Model().NotifyChangesRejected(uid);
    // Called directly, on top of the model's own events, to give the manager one more reason to
    // work the item out again.
    manager->OnItemChanged(uid);
    manager->Post(boost::bind(&Manager::DoUpdateCapabilities, manager.get()));
    EXPECT_TRUE(Reaches(uid, Info::ACCELERATION_CUDA));
    // Counts the item's whole history: one report for the step from NONE to CUDA, and none for the
    // repeated evaluations that found CUDA again.
    EXPECT_EQ(sink.Item(uid).size(), 1u);
    // The model starts at none: an audio preset needs no report.
    const std::string audio = AddAnalysed({MediaFixture("sine.mp3")}, "mp3_128")[0];
    EXPECT_TRUE(Reaches(audio, Info::ACCELERATION_NONE));
    EXPECT_TRUE(sink.Item(audio).empty());
    // A removed item is forgotten: it is not reported again.
    Model().RemoveItem(uid);
    // The uid no longer exists in the model, so the manager has to cope with a late event for an
    // unknown item. The count stays at the 1 from before.
    manager->OnItemChanged(uid);
    manager->Post(boost::bind(&Manager::DoUpdateCapabilities, manager.get()));
    ASSERT_TRUE(Drain(*manager));
    EXPECT_EQ(sink.Item(uid).size(), 1u);
}

TEST_F(CapabilitiesManagerItemTest, WhatTheManagerPromisesOfTheCopyIsWhatTheRunDoes)
{
    // Without hardware encoders the kinds are just VELOCAST for a copy and NONE for software
    // encoding, so the two outcomes cannot be confused.
    const CoreCodecsScope codecs(NO_HARDWARE);
    SetLossless(true);
    const std::vector<std::string> uids = {
        AddAnalysed({MediaFixture("h264_aac.mp4")}, "mp4_h264_aac")[0],
        AddAnalysed({MediaFixture("video_only.mkv")}, "mkv_h264_aac")[0],
        AddAnalysed({MediaFixture("video_only.mkv")}, "webm_vp8_vorbis")[0],
        AddAnalysed({MediaFixture("h264_aac.mp4")}, "mkv_h264_aac")[0],
    };
    // The fourth item would be copied like the first, as only the container differs; the cut turns
    // its answer to NONE.
    Model().AddGlobalEffectForItem(uids[3], CutEntry(700000, 1500000));
    // Both answers are among them.
    const std::vector<Info::TranscodingAccelerationCapabilities> promised = {
        Info::ACCELERATION_VELOCAST, Info::ACCELERATION_VELOCAST, Info::ACCELERATION_NONE, Info::ACCELERATION_NONE};
    // The promises are checked before the start, so they are predictions and not results read back
    // from the run.
    for (std::size_t i = 0; i < uids.size(); ++i)
        EXPECT_TRUE(Reaches(uids[i], promised[i])) << i;

    transcoder.Start();
    // Matches by prefix, so a run that ends with an error also ends the wait; the Count below then
    // tells success from failure.
    ASSERT_TRUE(events->WaitFor([](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("allCompleted:", 0) == 0; });
    }));
    EXPECT_EQ(events->Count("allCompleted:ok"), 1u);
    for (std::size_t i = 0; i < uids.size(); ++i) {
        SCOPED_TRACE(i);
        const TranscoderDataItemInfo item = Model().GetItem(uids[i]);
        ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
        // Compares only whether the item was copied. For the others the exact kind last used does
        // not matter, as long as it is not VELOCAST.
        EXPECT_EQ(promised[i] == Info::ACCELERATION_VELOCAST,
                  item.GetLastUsedTranscodingAccelerationCapabilities() == Info::ACCELERATION_VELOCAST);
    }
}

// Lifecycle: a sink that notes a call after it was told it is removed.
class LateSink : public ITranscoderAccelerationCapabilitiesEventSink {
public:
    void SetPresetsCapabilities(PresetsCapabilities) override { Called(); }
    void SetItemCapabilities(const std::string&, Info::TranscodingAccelerationCapabilities, bool) override
    {
        Called();
    }
    bool WaitForCall()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_called.wait_for(lock, RecordingModelEvents::PATIENCE, [this] { return m_calls > 0; });
    }

    // Both flags are atomic because the removing thread, the manager's worker and the test thread
    // touch them without the mutex.
    std::atomic<bool> removed{false};
    std::atomic<bool> late{false};

private:
    void Called()
    {
        // Looked at on entry, so a call counts as late only if it began after RemoveSink had
        // returned and the flag was set.
        if (removed)
            late = true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_calls;
        }
        m_called.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_called;
    int m_calls = 0;
};

TEST(CapabilitiesManagerLifecycleTest, ASinkRemovedWhileReportsFlowIsNeverCalledAfterwards)
{
    const CoreCodecsScope codecs(NVIDIA);
    const auto storage = ShippedStorage();
    TranscoderModel model;
    MemorySettingsManager settings;
    const ManagerPtr manager = Manager::Create(model, storage, settings);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Declared inside the loop, so each round's sinks are destroyed at its end; the manager,
        // which lives on, must have let go of both by then.
        LateSink sink;
        RecordingSink other;
        manager->AddSink(&sink);
        manager->AddSink(&other);
        std::atomic<bool> flowing{true};
        // One update waiting at a time, so the queue does not grow.
        std::thread poster([&] {
            while (flowing) {
                manager->Post(boost::bind(&Manager::DoUpdateCapabilities, manager.get()));
                ASSERT_TRUE(Drain(*manager));
            }
        });
        // Makes sure that reports have begun to reach the sink, so the removal happens in the
        // middle of the traffic and not before it.
        ASSERT_TRUE(sink.WaitForCall());
        std::thread remover([&] {
            manager->RemoveSink(&sink);
            // Set after RemoveSink returns, so a call that was still running during the removal is
            // not held against the manager.
            sink.removed = true;
        });
        remover.join();
        flowing = false;
        poster.join();
        // Finishes whatever is still queued, so a late call would show in the flag before it is
        // read and before the sink is destroyed.
        ASSERT_TRUE(Drain(*manager));
        EXPECT_FALSE(sink.late);
        // The reports went on to the other sink.
        EXPECT_FALSE(other.Presets().empty());
        manager->RemoveSink(&other);
    }
}

TEST(CapabilitiesManagerLifecycleTest, DestroyingTheManagerDropsThePostedCallsAndWaitsForTheRunningOne)
{
    TranscoderModel model;
    MemorySettingsManager settings;
    ManagerPtr manager = Manager::Create(model, ShippedStorage(), settings);

    // The running call holds the worker until the posted ones are dropped.
    std::mutex mutex;
    std::condition_variable changed;
    bool running = false;
    bool dropped = false;
    bool finished = false;
    // Occupies the worker: nothing posted later can start until dropped is set. While it waits the
    // mutex is free, so the test thread and the witness's deleter can take it.
    manager->Post([&] {
        std::unique_lock<std::mutex> lock(mutex);
        running = true;
        changed.notify_all();
        changed.wait(lock, [&] { return dropped; });
        finished = true;
    });
    std::atomic<int> ran{0};
    {
        // Its last copy goes when the manager drops the calls that hold it.
        const auto witness = std::shared_ptr<int>(new int(0), [&](int* value) {
            delete value;
            std::lock_guard<std::mutex> lock(mutex);
            dropped = true;
            changed.notify_all();
        });
        // Each queued call holds a copy of the witness. The test's own copy goes at the end of
        // this block, which leaves the queue as the only holder.
        for (int i = 0; i < 100; ++i)
            manager->Post([witness, &ran] { ++ran; });
    }
    {
        // The first call must have started before the manager is destroyed; otherwise it could be
        // dropped with the rest and finished would stay false.
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, RecordingModelEvents::PATIENCE, [&] { return running; }));
    }
    // Drops the only reference. The queued calls are discarded, the last witness goes, its deleter
    // sets dropped, the running call wakes and ends, and the destructor can return. If the
    // destructor waited before discarding, the join would hang.
    std::thread destroyer([&] { manager.reset(); });
    destroyer.join();

    // None of the 100 calls ran, although the worker was free again once the first one had ended.
    EXPECT_EQ(ran, 0);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_TRUE(finished) << "the destructor waited for the running call";
}

// Threads: as the program does, the thread that creates the manager posts and adds sinks at once, while the
// worker starts and runs; other threads post and add and remove sinks while reports flow. Each poster's calls run
// in its order, none is lost, and every sink added sees the reports made after it was added.
TEST(CapabilitiesManagerThreadsTest, PostingAndSinksFromOtherThreadsWhileTheManagerWorks)
{
    const CoreCodecsScope codecs(NVIDIA);
    const auto storage = ShippedStorage();
    TranscoderModel model;
    MemorySettingsManager settings;
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const ManagerPtr manager = Manager::Create(model, storage, settings);
        RecordingSink first;
        manager->Post(boost::bind(&Manager::DoRereadSettings, manager.get()));
        manager->AddSink(&first);

        constexpr int kPosters = 3;
        constexpr int kCalls = 100;
        std::mutex mutex;
        // One list per poster, written on the worker under the mutex. The calls of different
        // posters may mix, but inside a list the order must hold.
        std::vector<std::vector<int>> ran(kPosters);
        std::vector<std::thread> posters;
        for (int poster = 0; poster < kPosters; ++poster) {
            // The poster number is captured by value because the loop variable changes and ends
            // while the threads run.
            posters.emplace_back([&, poster] {
                RecordingSink own;
                for (int call = 0; call < kCalls; ++call) {
                    // The sink joins at call 50, just before that call posts an update, since 50
                    // is a multiple of 10. This poster's updates 50, 60, 70, 80 and 90 are thus
                    // posted after it was added.
                    if (call == kCalls / 2)
                        manager->AddSink(&own);
                    manager->Post([&, poster, call] {
                        std::lock_guard<std::mutex> lock(mutex);
                        ran[poster].push_back(call);
                    });
                    if (call % 10 == 0)
                        manager->Post(boost::bind(&Manager::DoUpdateCapabilities, manager.get()));
                }
                // Draining before the removal lets the reports reach the sink; removing it first
                // could leave it without any.
                EXPECT_TRUE(Drain(*manager));
                manager->RemoveSink(&own);
                EXPECT_FALSE(own.Presets().empty());
            });
        }
        for (std::thread& poster : posters)
            poster.join();
        // The posters are gone, so nothing is queued behind this; afterwards the counts are final.
        ASSERT_TRUE(Drain(*manager));
        manager->RemoveSink(&first);

        std::vector<int> all(kCalls);
        for (int call = 0; call < kCalls; ++call)
            all[call] = call;
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& calls : ran)
            EXPECT_EQ(calls, all);
        // The first update may run before the sink is added.
        EXPECT_GE(first.Presets().size(), std::size_t{kPosters * kCalls / 10});
        EXPECT_LE(first.Presets().size(), std::size_t{1 + kPosters * kCalls / 10});
    }
}

} // namespace
