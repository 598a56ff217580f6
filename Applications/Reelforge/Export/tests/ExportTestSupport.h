#pragma once

#include <condition_variable>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Applications/Reelforge/Export/IExportModuleEventListener.h"
#include "Applications/Reelforge/Export/IMediaLibraryBridge.h"
#include "Sdk/Loomwork/GlobalThreadPool.h"

namespace Ordane {
namespace Testing {

// Generous for a busy machine; a wait this long has failed.
constexpr auto kExportPatience = std::chrono::seconds(60);

// One report a module made, with the thread it came from.
struct ExportReport {
    std::string path;
    int exporterId;
    ExporterTask::State state;
    std::thread::id thread;

    bool operator==(const ExportReport& other) const
    {
        return path == other.path && exporterId == other.exporterId && state == other.state;
    }
};

// Keeps every report, from any thread, and lets the test wait for a number of them.
class RecordingListener : public IExportModuleEventListener {
public:
    void FileStateChanged(const std::string& path, int exporterId, ExporterTask::State state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back({path, exporterId, state, std::this_thread::get_id()});
        m_changed.notify_all();
    }

    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kExportPatience, [&] { return m_reports.size() >= count; });
    }

    std::vector<ExportReport> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<ExportReport> m_reports;
};

// A media-library application as the test scripts it; every call is kept by name, from any thread.
class FakeMediaLibraryBridge : public IMediaLibraryBridge {
public:
    bool FindApplication() override { return Record("FindApplication", found); }
    bool IsRunning() override { return Record("IsRunning", running); }
    bool Run() override { return Record("Run", runs); }
    void Activate() override { Record("Activate", true); }
    AddedTrack AddFile(const std::string& path) override
    {
        Record("AddFile " + path, true);
        if (onAdd)
            onAdd(path);
        const auto found = tracks.find(path);
        return found == tracks.end() ? AddedTrack::WithoutVideo : found->second;
    }
    bool FindLibrarySource() override { return Record("FindLibrarySource", hasLibrary); }
    bool FindUserPlaylist(int index) override
    {
        return Record("FindUserPlaylist " + std::to_string(index), index < playlists);
    }
    void RevealPlaylist() override { Record("RevealPlaylist", true); }

    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // The calls after the availability checks.
    std::vector<std::string> FlushCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : Calls()) {
            if (call != "FindApplication")
                calls.push_back(call);
        }
        return calls;
    }

    // Set before the module uses the bridge.
    bool found = true;
    bool running = true;
    bool runs = true;
    bool hasLibrary = true;
    int playlists = 2;
    // What adding a path gives; a path not listed becomes a track without video.
    std::map<std::string, AddedTrack> tracks;
    // Called inside AddFile, on the flush's thread.
    std::function<void(const std::string&)> onAdd;

private:
    bool Record(const std::string& call, bool answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(call);
        return answer;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Holds every thread of the worker pool in a routine until all of them are held: every routine posted before has
// ended then. False when the pool did not get there in time.
inline bool DrainGlobalThreadPool()
{
    struct Gate {
        std::mutex mutex;
        std::condition_variable allHeld;
        int held = 0;
    };
    // Shared with the routines, which may still be leaving when this returns.
    const auto gate = std::make_shared<Gate>();
    const int threads = Core::GlobalThreadPool::kThreadCount;
    for (int i = 0; i < threads; ++i) {
        Core::GetGlobalThreadPool().Post([gate, threads] {
            std::unique_lock<std::mutex> lock(gate->mutex);
            ++gate->held;
            gate->allHeld.notify_all();
            gate->allHeld.wait_for(lock, kExportPatience, [&] { return gate->held >= threads; });
        });
    }
    std::unique_lock<std::mutex> lock(gate->mutex);
    return gate->allHeld.wait_for(lock, kExportPatience, [&] { return gate->held >= threads; });
}

} // namespace Testing
} // namespace Ordane
