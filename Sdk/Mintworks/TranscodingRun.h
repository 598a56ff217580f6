#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Mintworks/ITranscodingRun.h"
#include "Sdk/Mintworks/ITranscodingRunHost.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscodingRunPlan.h"
#include "Sdk/Rulebook/IPolicyEx.h"

// One conversion run: the items of its plan, in that order, converted one after the other on one worker thread, or
// joined into the model's joined item; every step reported through the model's host (TakeItemForConversion or
// TakeJoinedItemForConversion ... EndTranscoding).
//
// Threads and locks:
// - Made, started and destroyed on the GUI thread; Stop and StopItem may be called on any thread, also from a
//   handler on the worker (StopItem then cannot wait for the item).
// - The worker alone touches the members under "worker only"; it calls the host (and so the model's handlers) with
//   no lock of this run held.
// - m_mutex guards m_converting and orders the stop flags against the start of each item; the converter polls
//   m_stopItem, which both Stop and StopItem raise.
// - The destructor stops the run and joins the worker; it must not run on the worker.
class TranscodingRun : public ITranscodingRun {
public:
    // What the run reads of the settings, fixed at its start.
    struct Options {
        int threads = 0;  // FFmpeg codec threads; 0: all cores
        bool overwrite = false;
        bool autoDeinterlace = true;
        std::string deinterlaceMethod;  // an FFmpeg deinterlacing filter
        boost::intrusive_ptr<const Ordane::Proc::IPolicyEx> decoderPolicy;
        boost::intrusive_ptr<const Ordane::Proc::IPolicyEx> encoderPolicy;
        // The lossless fast mode: an item whose every stream can be copied is converted by copying them.
        bool lossless = false;
    };

    // An item's progress is reported at most this often, unless it reaches 100.
    static constexpr std::chrono::milliseconds PROGRESS_INTERVAL{200};

    // The plan is the host's (PlanRun), its durations weigh the total progress; call on the GUI thread. A join
    // needs one item or more (the pipeline refuses fewer than two). The host must outlive the run.
    TranscodingRun(ITranscodingRunHost& host, const TranscodingRunPlan& plan, const Options& options);
    ~TranscodingRun() override;
    TranscodingRun(const TranscodingRun&) = delete;
    TranscodingRun& operator=(const TranscodingRun&) = delete;

    // Marks the model transcoding (through the host) and starts the worker.
    void Start();
    // Ends the run at once: the item converting is stopped and no other is started.
    void Stop();
    // The run has converted its last item and is reporting (or has reported) its end: the next run may start,
    // once this one is joined.
    bool IsFinished() const { return m_finished.load(); }
    // Called on the worker (from inside one of the run's reports).
    bool IsWorkerThread() const { return m_workerId.load() == std::this_thread::get_id(); }

    void StopItem(const std::string& uid) override;

private:
    enum Outcome { SKIPPED, CONVERTED, FAILED, STOPPED };

    void Work();
    Outcome ConvertItem(const std::string& uid, std::vector<std::string>& convertedPaths);
    // Converts the taken item (of the members given, when it is the joined one), never over a file of the model's
    // items or the run's earlier outputs; answers the output's path. Throws what made it fail.
    std::string Convert(const TranscoderDataItemInfo& item, const std::vector<TranscoderDataItemInfo>& members,
                        const std::vector<std::string>& convertedPaths);
    // Nothing of the run touches the item any more: StopItem returns.
    void ReleaseItem();
    // The converter's share of the item done, 0..1: reported as the item's and the run's progress.
    void OnProgress(double share);

    ITranscodingRunHost& m_host;
    const Options m_options;
    // The items are the members of one output, the model's joined item.
    const bool m_join;
    // The items converted one after the other: the joined item alone in a join.
    const std::vector<std::string> m_uids;
    // A join's members; empty otherwise.
    const std::vector<std::string> m_members;
    // The files of the model's items when the run was planned, never replaced by an output.
    const std::vector<std::string> m_userFiles;
    // Each item's share of the whole run (its output duration), and their sum; never 0.
    std::vector<double> m_weights;
    double m_totalWeight = 0;

    // Worker only.
    std::chrono::steady_clock::time_point m_runStart;
    std::chrono::steady_clock::time_point m_itemStart;
    std::chrono::steady_clock::time_point m_lastReport;
    std::string m_uid;
    double m_doneWeight = 0;
    double m_itemWeight = 0;
    int m_itemPercent = 0;
    // What the item's conversion uses, reported with its failure.
    ITranscoderDataItemInfo::TranscodingAccelerationCapabilities m_acceleration =
        ITranscoderDataItemInfo::ACCELERATION_NONE;

    std::atomic<bool> m_stopRun{false};
    std::atomic<bool> m_stopItem{false};
    std::atomic<bool> m_finished{false};
    std::atomic<std::thread::id> m_workerId{};
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::string m_converting;  // the item the worker holds; guarded by m_mutex
    std::thread m_worker;
};
