#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/Progress.h"
#include "Sdk/Mintworks/ConcurrencyRule.h"
#include "Sdk/Mintworks/ITranscodingRun.h"
#include "Sdk/Mintworks/ITranscodingRunHost.h"
#include "Sdk/Mintworks/RunOutputNames.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscodingRunPlan.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Rulebook/IPolicyEx.h"

// One conversion run: the items of its plan, started in that order, several at once as ConcurrencyRule allows (the
// next one starts when one ends), or joined into the model's joined item; every step reported through the model's
// host (TakeItemForConversion or TakeJoinedItemForConversion ... EndTranscoding).
//
// Threads and locks:
// - Made, started and destroyed on the GUI thread; Stop and StopItem may be called on any thread, also from a
//   handler on one of the run's threads (StopItem then does not wait for the item).
// - The run's threads: its scheduler (m_worker), which takes each item from the host in list order and reports the
//   run's end once every item has ended, and one thread per item converting, which converts it and reports its
//   progress and outcome. They call the host (and so the model's handlers) with no lock of this run held.
// - m_mutex guards m_conversions (but each conversion's thread object, which the scheduler alone touches, and the
//   members marked as its own thread's), the total progress figures and the stop flags' order against the start of
//   each item; each converter polls its conversion's stop flag, which Stop and StopItem raise.
// - The total progress is reported by one thread at a time, always the latest figure, so the reports never go
//   backwards.
// - The destructor stops the run and joins its threads; it must not run on one of them.
class TranscodingRun : public ITranscodingRun {
public:
    // What the run reads of the settings, fixed at its start.
    struct Options {
        // Several items at once, with the codec threads ConcurrencyRule gives them; off: one item at a time with one
        // codec thread.
        bool multiCore = true;
        // With multiCore: up to that many items at once whatever they are (the tests' seam); 0: ConcurrencyRule.
        std::size_t itemsAtOnce = 0;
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

    // Marks the model transcoding (through the host) and starts the scheduler.
    void Start();
    // Ends the run at once: every item converting is stopped and no other is started.
    void Stop();
    // The run has ended its last item and is reporting (or has reported) its end: the next run may start, once
    // this one is joined.
    bool IsFinished() const { return m_finished.load(); }
    // Called on one of the run's threads (from inside one of its reports).
    bool IsWorkerThread() const;

    void StopItem(const std::string& uid) override;

    // What MakeRequest makes: the request, and whether it copies every stream.
    struct Request {
        Ordane::Proc::ConversionRequest conversion;
        bool copied = false;
    };
    // The request a run converts the item with (a join: the joined item, of its members), with the options' settings
    // and that many codec threads, into the item's destination path; in the lossless fast mode every stream is
    // copied when all of them can be, which copied tells. Writes nothing (the copy decision reads the sources and the
    // preset's container, not the output path, which a run then points at its temporary file), so that the
    // acceleration capabilities promise only the copies a run makes. Throws what MakeConversionRequest throws; any
    // thread.
    static Request MakeRequest(const TranscoderDataItemInfo& item, const std::vector<TranscoderDataItemInfo>& members,
                               bool join, const Options& options, int codecThreads);

private:
    enum Outcome { SKIPPED, CONVERTED, FAILED, STOPPED };

    // One item of the run from its start to its end.
    struct Conversion {
        std::size_t index = 0;
        std::string uid;
        ConcurrencyRule::Share share;
        std::atomic<bool> stop{false};
        // Guarded by m_mutex: the share of it converted (0..1), and whether its thread is out of the item.
        double converted = 0;
        bool ended = false;
        // The scheduler's: the taken copy of the item (and of a join's members), then the item's thread.
        TranscoderDataItemInfo item;
        std::vector<TranscoderDataItemInfo> members;
        std::thread thread;
        // The item's thread's.
        std::chrono::steady_clock::time_point start;
        std::chrono::steady_clock::time_point lastReport;
        int percent = 0;
        // What the conversion really uses (UsedAcceleration), reported with its failure.
        ITranscoderDataItemInfo::TranscodingAccelerationCapabilities acceleration =
            ITranscoderDataItemInfo::ACCELERATION_NONE;
    };

    // The scheduler.
    void Work();
    // Starts the conversion's thread once the host gave the item; false when it did not (skipped).
    bool Begin(Conversion& conversion);
    // Whether JoinEnded waits for every conversion to end first.
    enum class Waiting { None, ForAll };
    // Joins and forgets the conversions that have ended; waits for all of them first when told to.
    void JoinEnded(Waiting waiting);
    ConcurrencyRule::Share ShareOf(std::size_t index) const;
    // m_mutex held: an item of that share may start beside the conversions running.
    bool MayStart(const ConcurrencyRule::Share& share) const;
    // m_mutex held: the conversion of that uid that has not ended; null when none.
    Conversion* Running(const std::string& uid);

    // On the item's thread.
    void ConvertItem(Conversion& conversion);
    // Converts the taken item (of the members given, when it is the joined one), never over a file of the model's
    // items or the run's outputs; answers the output's path. Throws what made it fail.
    std::string Convert(Conversion& conversion);
    // The converter's share of the item done, 0..1: reported as the item's and the run's progress.
    void OnProgress(Conversion& conversion, double share);
    // m_mutex held: makes the run's progress now the latest figure to report, each item that ended counted whole,
    // whatever its outcome; true when this thread is to report it (no other one does). The time is read under the
    // lock, so that the figures' elapsed times follow their order.
    bool QueueTotalProgress();
    // Reports the latest total progress until no newer one is waiting, unless another thread already does.
    void ReportTotalProgress();
    // Nothing of the run touches the item any more: StopItem returns, and the scheduler may start the next one.
    // Then reports the total progress, 100 once every item has ended.
    void End(Conversion& conversion, Outcome outcome);

    ITranscodingRunHost& m_host;
    const Options m_options;
    const unsigned int m_cores;
    // The items are the members of one output, the model's joined item.
    const bool m_join;
    // The items converted: the joined item alone in a join.
    const std::vector<std::string> m_uids;
    // A join's members; empty otherwise.
    const std::vector<std::string> m_members;
    // The files of the model's items when the run was planned, never replaced by an output.
    const std::vector<std::string> m_userFiles;
    const std::vector<std::string> m_destinationFolders;
    // Each item's share of the whole run (its output duration), and their sum; never 0.
    std::vector<double> m_weights;
    double m_totalWeight = 0;
    // Each item's pixels (ConcurrencyRule::EncodedPixels).
    std::vector<long long> m_pixels;
    // The names the run's outputs were given, in that order.
    RunOutputNames m_outputs;
    std::chrono::steady_clock::time_point m_runStart;

    std::atomic<bool> m_stopRun{false};
    std::atomic<bool> m_finished{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex.
    std::list<Conversion> m_conversions;
    double m_endedWeight = 0;
    std::size_t m_endedItems = 0;
    bool m_failed = false;
    std::optional<Ordane::Progress> m_pendingTotal;
    bool m_reportingTotal = false;

    std::thread m_worker;
};
