/*
 * Runs the module's Flush over a scripted bridge and compares the listener's reports and the
 * bridge's calls with lists built in each test. With the module off, the end states arrive at once
 * on the calling thread; with it on, they come from a routine in the global thread pool, so the
 * tests drain the pool before they look. The last two tests hold the pool or the bridge instead,
 * to destroy the module before its routine starts or in the middle of it.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "Applications/Reelforge/Export/ITunesExportModule.h"
#include "Applications/Reelforge/Export/tests/ExportTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Sdk/Loomwork/GlobalThreadPool.h"
#include "tests/support/LogRecorder.h"

using Ordane::Testing::DrainGlobalThreadPool;
using Ordane::Testing::ExportReport;
using Ordane::Testing::FakeMediaLibraryBridge;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::RecordingListener;
using Ordane::Testing::UserSettings;

namespace {

typedef ExporterTask Task;
typedef IMediaLibraryBridge::AddedTrack Track;
typedef std::vector<std::string> Calls;

const char kRefused[] = "Could not export file to iTunes. Added track is NULL!";
// The module ends it with a line break, which glog's own line end takes.
const char kUnreachable[] = "Error while creating iTunesApp instance";
const char kNoLibrary[] = "Could not get iTunes library to open current playlist.";

// The module switched on by the stored choice (or off), over a fake bridge that finds the application, with the
// files of a run accepted.
class ITunesExportModuleFlush : public ::testing::Test {
protected:
    void Start(bool on, const std::vector<std::string>& paths)
    {
        UserSettings().SetString(ITunesExportModule::iTunesModeRegKey, on ? "Enable" : "Disable");
        // The old module goes before the listener is replaced, because it was given a raw pointer
        // to it. Rows of a table call Start again and again, so this happens within one test.
        module.reset();
        listener = std::make_unique<RecordingListener>();
        module = std::make_unique<ITunesExportModule>(bridge);
        module->Initialize(listener.get());
        ASSERT_EQ(module->IsEnabled(), on);
        for (const std::string& path : paths)
            module->ExportFile(path);
        this->paths = paths;
    }

    // Builds one InProgress for each path, then the end states in path order. Paths a and b with
    // {Done, Failed} give a InProgress, b InProgress, a Done, b Failed. Fewer ends than paths
    // leave the later files without one; more would index past the paths. The thread stays empty,
    // as comparing reports ignores it.
    std::vector<ExportReport> Expected(const std::vector<Task::State>& ends) const
    {
        std::vector<ExportReport> expected;
        for (const std::string& path : paths)
            expected.push_back({path, 1, Task::InProgress, {}});
        for (std::size_t i = 0; i < ends.size(); ++i)
            expected.push_back({paths[i], 1, ends[i], {}});
        return expected;
    }

    // Flushes and waits until the routine has ended.
    void FlushOnThePool()
    {
        module->Flush();
        ASSERT_TRUE(DrainGlobalThreadPool());
    }

    // One bridge serves every Start of a test, so its calls pile up from row to row.
    const boost::shared_ptr<FakeMediaLibraryBridge> bridge = boost::make_shared<FakeMediaLibraryBridge>();
    std::unique_ptr<RecordingListener> listener;
    // Declared after the listener and the bridge, so it is destroyed before them.
    std::unique_ptr<ITunesExportModule> module;
    std::vector<std::string> paths;
};

TEST_F(ITunesExportModuleFlush, OffSkipsEveryFileWithoutTheApplication)
{
    Start(false, {"/out/a.mp4", "/out/b.m4a"});
    module->Flush();
    // At once, on this thread.
    const std::vector<ExportReport> reports = listener->Reports();
    EXPECT_EQ(reports, Expected({Task::Skipped, Task::Skipped}));
    for (const ExportReport& report : reports)
        EXPECT_EQ(report.thread, std::this_thread::get_id());
    // Gives a routine posted by mistake the time to run, so that its calls would show in the next
    // check.
    ASSERT_TRUE(DrainGlobalThreadPool());
    EXPECT_EQ(bridge->FlushCalls(), Calls{});
}

TEST_F(ITunesExportModuleFlush, AddsEachFileInOrderAndShowsThePlaylistOfTheLastAdded)
{
    // The number in revealed is the playlist index asked for: 1 when the last track added has
    // video, otherwise 0. A refused file does not count as added, so {WithVideo, None} still gives
    // 1, and {None, None} gives 0.
    const struct {
        const char* name;
        std::vector<Track> tracks;
        bool running;
        int revealed;
    } cases[] = {
        {"audio last", {Track::WithVideo, Track::WithoutVideo}, true, 0},
        {"video last", {Track::WithoutVideo, Track::WithVideo}, true, 1},
        {"a refused file after a video", {Track::WithVideo, Track::None}, true, 1},
        {"nothing added", {Track::None, Track::None}, true, 0},
        {"launched first", {Track::WithVideo}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder errors(google::GLOG_ERROR);
        // The bridge's fields have no lock. Writing them here is fine because the previous row
        // drained the pool, so no routine is reading them.
        bridge->running = c.running;
        bridge->tracks.clear();
        std::vector<std::string> files;
        std::vector<Task::State> ends;
        // The expected calls are put together in the order of a flush: the running check, a launch
        // only when needed, one AddFile for each file even after a refusal, then the steps that
        // show the playlist.
        Calls calls{"IsRunning"};
        if (!c.running)
            calls.push_back("Run");
        std::size_t refused = 0;
        for (std::size_t i = 0; i < c.tracks.size(); ++i) {
            files.push_back("/out/" + std::string(c.name) + std::to_string(i) + ".mp4");
            bridge->tracks[files.back()] = c.tracks[i];
            ends.push_back(c.tracks[i] == Track::None ? Task::Failed : Task::Done);
            refused += c.tracks[i] == Track::None;
            calls.push_back("AddFile " + files.back());
        }
        calls.insert(calls.end(), {"Activate", "FindLibrarySource", "FindUserPlaylist " + std::to_string(c.revealed),
                                   "RevealPlaylist"});
        Start(true, files);
        // Marks where this row's calls begin. The first row makes seven, from IsRunning to
        // RevealPlaylist, so the second starts at 7.
        const std::size_t before = bridge->FlushCalls().size();

        FlushOnThePool();
        EXPECT_EQ(listener->Reports(), Expected(ends));
        const Calls made = bridge->FlushCalls();
        EXPECT_EQ(Calls(made.begin() + before, made.end()), calls);
        // One error for each refused file: the count constructor repeats the text, and with none
        // refused it gives an empty list.
        EXPECT_EQ(errors.Messages(), Calls(refused, kRefused));
        for (const ExportReport& report : listener->Reports()) {
            // Only the end states have to come from the pool; the thread of the InProgress reports
            // is not checked.
            if (report.state != Task::InProgress) {
                EXPECT_NE(report.thread, std::this_thread::get_id());
            }
        }
    }
}

TEST_F(ITunesExportModuleFlush, WithoutALibraryOrPlaylistKeepsTheResults)
{
    // Failing to show the playlist must not turn a Done file into a failed one. Without a library
    // the flush stops after FindLibrarySource and warns. With one playlist, index 1 is not below
    // 1, so the lookup fails and nothing is revealed, this time without a warning.
    const struct {
        const char* name;
        bool hasLibrary;
        int playlists;
        Calls tail;
        std::size_t warnings;
    } cases[] = {
        {"no library source", false, 2, {"Activate", "FindLibrarySource"}, 1},
        {"no such playlist", true, 1, {"Activate", "FindLibrarySource", "FindUserPlaylist 1"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder warnings(google::GLOG_WARNING);
        bridge->hasLibrary = c.hasLibrary;
        bridge->playlists = c.playlists;
        bridge->tracks = {{"/out/clip.mp4", Track::WithVideo}};
        Start(true, {"/out/clip.mp4"});
        FlushOnThePool();
        EXPECT_EQ(listener->Reports(), Expected({Task::Done}));
        const Calls made = bridge->FlushCalls();
        // Keeps the subtraction below inside the list. Only the tail is compared, since the bridge
        // still holds the calls of the row before.
        ASSERT_GE(made.size(), c.tail.size());
        EXPECT_EQ(Calls(made.end() - c.tail.size(), made.end()), c.tail);
        EXPECT_EQ(warnings.Messages(), Calls(c.warnings, kNoLibrary));
    }
}

TEST_F(ITunesExportModuleFlush, AnUnreachableApplicationFailsEveryFile)
{
    LogRecorder errors(google::GLOG_ERROR);
    bridge->running = false;
    bridge->runs = false;
    Start(true, {"/out/a.mp4", "/out/b.mp4"});
    FlushOnThePool();
    EXPECT_EQ(listener->Reports(), Expected({Task::Failed, Task::Failed}));
    EXPECT_EQ(bridge->FlushCalls(), (Calls{"IsRunning", "Run"}));
    // One error for the whole flush, not one for each file.
    EXPECT_EQ(errors.Messages(), Calls{kUnreachable});
}

TEST_F(ITunesExportModuleFlush, ABridgeThatThrowsFailsTheFilesNotReportedYet)
{
    LogRecorder errors(google::GLOG_ERROR);
    // Throws on the second of three files. The first keeps its Done, while the second and the
    // third both end as Failed, so no file is left in progress.
    bridge->onAdd = [](const std::string& path) {
        if (path == "/out/b.mp4")
            throw std::runtime_error("the library is locked");
    };
    Start(true, {"/out/a.mp4", "/out/b.mp4", "/out/c.mp4"});
    FlushOnThePool();
    EXPECT_EQ(listener->Reports(), Expected({Task::Done, Task::Failed, Task::Failed}));
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("the library is locked"), std::string::npos) << errors.Messages()[0];
}

TEST_F(ITunesExportModuleFlush, ANewRunStartsFromAnEmptyQueue)
{
    Start(false, {"/out/a.mp4"});
    // After Clean the flush has nothing to skip, so only the InProgress report from ExportFile
    // remains. The module is off and would report on this thread, so no wait is needed.
    module->Clean();
    module->Flush();
    EXPECT_EQ(listener->Reports(), Expected({}));
}

// Holds every thread of the pool until released.
class BusyPool {
public:
    // A routine blocks its thread until the release, so as many routines as threads end up on one
    // thread each. They share ownership of the gate and can outlast this object.
    BusyPool()
    {
        for (int i = 0; i < Ordane::Core::GlobalThreadPool::kThreadCount; ++i) {
            Ordane::Core::GetGlobalThreadPool().Post([gate = m_gate] {
                std::unique_lock<std::mutex> lock(gate->mutex);
                ++gate->held;
                gate->changed.notify_all();
                gate->changed.wait(lock, [&] { return gate->released; });
            });
        }
    }
    // Frees the pool even when an ASSERT leaves the test early. After an explicit Release this
    // only drains once more.
    ~BusyPool() { Release(); }

    // Must be true before a test posts its own routine, or a free thread could pick that up.
    bool AllHeld()
    {
        std::unique_lock<std::mutex> lock(m_gate->mutex);
        return m_gate->changed.wait_for(lock, Ordane::Testing::kExportPatience,
                                        [this] { return m_gate->held == Ordane::Core::GlobalThreadPool::kThreadCount; });
    }
    // Lets the threads go and waits until every routine posted so far has ended.
    void Release()
    {
        {
            // The lock ends with this block, before the drain: the held routines need the mutex to
            // wake up and leave.
            const std::lock_guard<std::mutex> lock(m_gate->mutex);
            m_gate->released = true;
            m_gate->changed.notify_all();
        }
        EXPECT_TRUE(DrainGlobalThreadPool());
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int held = 0;
        bool released = false;
    };
    const std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

// The module's end while the pool holds its flush.
class ITunesExportModuleLifetime : public ITunesExportModuleFlush {};

TEST_F(ITunesExportModuleLifetime, ARoutineThatHasNotStartedNeverRuns)
{
    BusyPool busy;
    ASSERT_TRUE(busy.AllHeld());
    Start(true, {"/out/a.mp4"});
    module->Flush();
    // No pool thread is free, so the destructor has to return without waiting for the queued
    // routine.
    module.reset();
    // Draining gives the queued routine its turn, so the checks below show that it did nothing,
    // rather than that it was still waiting.
    busy.Release();
    EXPECT_EQ(listener->Reports(), Expected({}));
    EXPECT_EQ(bridge->FlushCalls(), Calls{});
}

TEST_F(ITunesExportModuleLifetime, TheDestructorWaitsForARunningRoutine)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Stops the routine inside AddFile. A promise can be set only once, so this works for a single
    // file.
    bridge->onAdd = [&](const std::string&) {
        entered.set_value();
        released.wait();
    };
    Start(true, {"/out/a.mp4"});
    module->Flush();
    // From here on the routine is known to be running when the destructor starts.
    ASSERT_EQ(entered.get_future().wait_for(Ordane::Testing::kExportPatience), std::future_status::ready);

    std::atomic<bool> destroying{false};
    std::thread releaser([&] {
        while (!destroying)
            std::this_thread::yield();
        // Gives the destructor time to reach the lock; the result does not depend on it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    destroying = true;
    module.reset();
    // Copied as soon as the destructor returns, before the join. Had it not waited, the Done
    // report could be absent here.
    const std::vector<ExportReport> atDestruction = listener->Reports();
    const Calls callsAtDestruction = bridge->FlushCalls();
    releaser.join();
    EXPECT_EQ(atDestruction, Expected({Task::Done}));
    ASSERT_FALSE(callsAtDestruction.empty());
    // RevealPlaylist is the last step of a flush, so the destructor waited for the whole routine
    // and not just for the file.
    EXPECT_EQ(callsAtDestruction.back(), "RevealPlaylist");
}

} // namespace
