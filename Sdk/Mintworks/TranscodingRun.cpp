#include "Sdk/Mintworks/TranscodingRun.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <system_error>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/OutputFile.h"
#include "Sdk/Mintworks/UsedAcceleration.h"
#include "Sdk/Pipeworks/LosslessCopy.h"
#include "Sdk/Pipeworks/MediaConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"

using Ordane::Proc::ProcessingError;

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start, std::chrono::steady_clock::time_point now)
{
    return std::chrono::duration<double>(now - start).count();
}

// Percent of a share, elapsed seconds, and the remaining seconds at the pace so far (-1 before any progress).
Ordane::Progress ProgressOf(double share, double elapsed)
{
    Ordane::Progress progress;
    progress.percent = std::clamp(static_cast<int>(std::floor(share * 100.0)), 0, 100);
    progress.elapsed = std::llround(elapsed);
    progress.remaining = share > 0 ? std::llround(elapsed * (1.0 - share) / share) : -1;
    return progress;
}

std::vector<std::string> SourcesOf(const Ordane::Proc::ConversionRequest& request)
{
    std::vector<std::string> sources;
    const auto add = [&sources](const std::vector<Ordane::Proc::ConversionStream>& streams) {
        for (const auto& stream : streams)
            sources.insert(sources.end(), stream.sourceFiles.begin(), stream.sourceFiles.end());
    };
    for (const auto* streams : {&request.videoStreams, &request.audioStreams, &request.subtitleStreams})
        add(*streams);
    for (const auto& member : request.joinMembers) {
        add(member.videoStreams);
        add(member.audioStreams);
    }
    if (!request.watermarkPicture.empty())
        sources.push_back(request.watermarkPicture);
    return sources;
}

std::vector<std::string> UidsOf(const TranscodingRunPlan& plan)
{
    std::vector<std::string> uids;
    for (const TranscodingRunPlan::Item& item : plan.items)
        uids.push_back(item.uid);
    return uids;
}

// Marks every stream of the request copied when the lossless fast mode can copy them all.
bool CopiesEveryStream(Ordane::Proc::ConversionRequest& request)
{
    try {
        return Ordane::Proc::LosslessCopy::Apply(request);
    } catch (const Ordane::Core::IOException&) {
        // The conversion then reports what is wrong with the source.
        LOG(WARNING) << "The lossless copy could not read the sources: "
                     << boost::current_exception_diagnostic_information();
        return false;
    }
}

// The run whose thread this is; null on any other thread.
thread_local const TranscodingRun* t_run = nullptr;

} // namespace

TranscodingRun::TranscodingRun(ITranscodingRunHost& host, const TranscodingRunPlan& plan, const Options& options)
    : m_host(host),
      m_options(options),
      m_cores(std::max(1u, std::thread::hardware_concurrency())),
      m_join(plan.join),
      m_uids(plan.join ? std::vector<std::string>{plan.joinedUid} : UidsOf(plan)),
      m_members(plan.join ? UidsOf(plan) : std::vector<std::string>()),
      m_userFiles(plan.userFiles),
      m_destinationFolders(plan.destinationFolders)
{
    double known = 0;
    std::size_t knownCount = 0;
    for (const TranscodingRunPlan::Item& item : plan.items) {
        const double duration = static_cast<double>(item.duration);
        m_weights.push_back(duration);
        m_pixels.push_back(item.pixels);
        if (duration > 0) {
            known += duration;
            ++knownCount;
        }
    }
    // An item of unknown duration counts as long as the average one, so the total still rises with it.
    const double fallback = knownCount > 0 ? known / static_cast<double>(knownCount) : 1.0;
    for (double& weight : m_weights) {
        if (weight <= 0)
            weight = fallback;
        m_totalWeight += weight;
    }
    // The joined item is all of the run; the joined output takes its first member's picture.
    if (m_join) {
        m_weights.assign(1, m_totalWeight);
        m_pixels.resize(1);
    }
}

TranscodingRun::~TranscodingRun()
{
    Stop();
    if (m_worker.joinable())
        m_worker.join();
}

void TranscodingRun::Start()
{
    m_host.BeginTranscoding();
    m_runStart = std::chrono::steady_clock::now();
    try {
        m_worker = std::thread(&TranscodingRun::Work, this);
    } catch (...) {
        m_finished = true;
        m_host.EndTranscoding(false, {});
        throw;
    }
}

void TranscodingRun::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopRun = true;
        for (Conversion& conversion : m_conversions)
            conversion.stop = true;
    }
    m_changed.notify_all();
}

bool TranscodingRun::IsWorkerThread() const
{
    return t_run == this;
}

void TranscodingRun::StopItem(const std::string& uid)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Conversion* conversion = Running(uid);
    if (uid.empty() || !conversion)
        return;
    conversion->stop = true;
    // A handler on one of the run's threads may be the one that would end the item; the model then ignores the
    // item's later reports.
    if (IsWorkerThread())
        return;
    m_changed.wait(lock, [&] { return !Running(uid); });
}

TranscodingRun::Conversion* TranscodingRun::Running(const std::string& uid)
{
    for (Conversion& conversion : m_conversions) {
        if (!conversion.ended && conversion.uid == uid)
            return &conversion;
    }
    return nullptr;
}

ConcurrencyRule::Share TranscodingRun::ShareOf(std::size_t index) const
{
    if (!m_options.multiCore)
        return ConcurrencyRule::Single();
    if (m_options.itemsAtOnce > 0)
        return ConcurrencyRule::Split(std::min(m_options.itemsAtOnce, m_uids.size()), m_cores);
    return ConcurrencyRule::ForItem(m_pixels[index], m_uids.size(), m_cores);
}

bool TranscodingRun::MayStart(const ConcurrencyRule::Share& share) const
{
    const std::size_t running = static_cast<std::size_t>(std::count_if(
        m_conversions.begin(), m_conversions.end(), [](const Conversion& conversion) { return !conversion.ended; }));
    return running < share.itemsAtOnce &&
           std::all_of(m_conversions.begin(), m_conversions.end(), [running](const Conversion& conversion) {
               return conversion.ended || running < conversion.share.itemsAtOnce;
           });
}

void TranscodingRun::Work()
{
    t_run = this;
    // What a killed program left would stay hidden there for ever; a live run's files are locked, so kept.
    for (const std::string& folder : m_destinationFolders)
        OutputFile::RemoveStaleTemporaryFiles(folder);
    try {
        for (std::size_t i = 0; i < m_uids.size(); ++i) {
            const ConcurrencyRule::Share share = ShareOf(i);
            Conversion* conversion = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stopRun.load() || MayStart(share); });
                if (m_stopRun.load())
                    break;
                conversion = &m_conversions.emplace_back();
                conversion->index = i;
                conversion->uid = m_uids[i];
                conversion->share = share;
            }
            JoinEnded(Waiting::None);
            if (!Begin(*conversion))
                End(*conversion, SKIPPED);
        }
    } catch (...) {
        LOG(ERROR) << "The conversion run failed: " << boost::current_exception_diagnostic_information();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failed = true;
        // An item the host gave but no thread took must not hold StopItem or the end for ever.
        for (Conversion& conversion : m_conversions) {
            if (!conversion.thread.joinable())
                conversion.ended = true;
        }
    }
    JoinEnded(Waiting::ForAll);
    bool success = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        success = !m_failed && !m_stopRun.load();
    }
    // Ready for the next run by the time the handlers hear of the end.
    m_finished = true;
    m_host.EndTranscoding(success, m_outputs.GetNames());
}

bool TranscodingRun::Begin(Conversion& conversion)
{
    // Gone, or no longer convertible since the start (the join: join mode switched off): skipped.
    const bool taken = m_join ? m_host.TakeJoinedItemForConversion(m_members, conversion.item, conversion.members)
                              : m_host.TakeItemForConversion(conversion.uid, conversion.item);
    if (!taken)
        return false;
    try {
        conversion.thread = std::thread(&TranscodingRun::ConvertItem, this, std::ref(conversion));
    } catch (const std::system_error& e) {
        // No thread to spare: the scheduler converts the item itself.
        LOG(WARNING) << "No thread for the item [" << conversion.uid << "]: " << e.what();
        ConvertItem(conversion);
    }
    return true;
}

void TranscodingRun::JoinEnded(Waiting waiting)
{
    std::list<Conversion> ended;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (waiting == Waiting::ForAll) {
            m_changed.wait(lock, [&] {
                return std::all_of(m_conversions.begin(), m_conversions.end(),
                                   [](const Conversion& conversion) { return conversion.ended; });
            });
        }
        for (auto conversion = m_conversions.begin(); conversion != m_conversions.end();) {
            const auto next = std::next(conversion);
            if (conversion->ended)
                ended.splice(ended.end(), m_conversions, conversion);
            conversion = next;
        }
    }
    for (Conversion& conversion : ended) {
        if (conversion.thread.joinable())
            conversion.thread.join();
    }
    // The allocator keeps what an ended conversion's threads freed (their arenas, the coders' frame pools) for
    // allocations to come, which reuse little of it: each run would leave more resident. The free pages go back.
    if (!ended.empty())
        malloc_trim(0);
}

void TranscodingRun::ConvertItem(Conversion& conversion)
{
    t_run = this;
    conversion.start = std::chrono::steady_clock::now();
    conversion.lastReport = conversion.start;
    std::string path;
    ProcessingError error;
    try {
        path = Convert(conversion);
    } catch (const Ordane::Proc::TranscodingException& e) {
        error = e.GetProcessingError();
    } catch (const std::bad_alloc&) {
        error = ProcessingError(Ordane::Proc::OUT_OF_MEMORY, "", "Out of memory");
    } catch (...) {
        error = ProcessingError(Ordane::Proc::UNKNOWN_CONVERSION_ERROR, "",
                                boost::current_exception_diagnostic_information());
    }
    // The joined item has no source of its own.
    const std::string what = m_join ? "the join into [" + conversion.item.GetDestinationFilePath() + "]"
                                    : "[" + conversion.item.GetSourcePath() + "]";
    Outcome outcome = FAILED;
    try {
        if (!path.empty()) {
            OnProgress(conversion, 1.0);
            m_host.ReportItemConverted(conversion.uid, path);
            outcome = CONVERTED;
        } else if (conversion.stop.load()) {
            LOG(INFO) << "The conversion of " << what << " was stopped";
            m_host.ReportItemStopped(conversion.uid);
            outcome = STOPPED;
        } else {
            LOG(ERROR) << "The conversion of " << what << " failed with the code [" << error.GetErrorCode()
                       << "]: " << error.GetMessage();
            m_host.ReportItemFailed(conversion.uid, error, conversion.acceleration);
        }
    } catch (...) {
        outcome = FAILED;
        LOG(ERROR) << "The outcome of " << what
                   << " cannot be reported: " << boost::current_exception_diagnostic_information();
    }
    End(conversion, outcome);
}

void TranscodingRun::End(Conversion& conversion, Outcome outcome)
{
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        conversion.ended = true;
        m_endedWeight += m_weights[conversion.index];
        ++m_endedItems;
        if (outcome == FAILED)
            m_failed = true;
        report = QueueTotalProgress();
    }
    m_changed.notify_all();
    if (!report)
        return;
    // Told before the run's end, which the scheduler reports once it has joined the item's thread.
    try {
        ReportTotalProgress();
    } catch (...) {
        LOG(ERROR) << "The progress of the run cannot be reported: "
                   << boost::current_exception_diagnostic_information();
    }
}

TranscodingRun::Request TranscodingRun::MakeRequest(const TranscoderDataItemInfo& item,
                                                    const std::vector<TranscoderDataItemInfo>& members, bool join,
                                                    const Options& options, int codecThreads)
{
    Request made;
    Ordane::Proc::ConversionRequest& request = made.conversion;
    request = join ? MakeConversionRequest(item, members) : MakeConversionRequest(item);
    request.threads = codecThreads;
    request.autoDeinterlace = options.autoDeinterlace;
    request.deinterlaceMethod = options.deinterlaceMethod;
    request.decoderPolicy = options.decoderPolicy;
    request.encoderPolicy = options.encoderPolicy;
    request.outputPath = item.GetDestinationFilePath();
    made.copied = options.lossless && CopiesEveryStream(request);
    return made;
}

std::string TranscodingRun::Convert(Conversion& conversion)
{
    const TranscoderDataItemInfo& item = conversion.item;
    Request made = MakeRequest(item, conversion.members, m_join, m_options, conversion.share.codecThreads);
    Ordane::Proc::ConversionRequest& request = made.conversion;
    const bool copied = made.copied;
    // The item's own sources as they are now, too: it may have been given another file since the start.
    std::vector<std::string> kept = SourcesOf(request);
    kept.insert(kept.end(), m_userFiles.begin(), m_userFiles.end());
    // Removed on the way out unless committed, so a failure or a stop leaves no partial file.
    OutputFile output(item.GetDestinationFilePath(), kept, m_options.overwrite);
    request.outputPath = output.GetTemporaryPath();
    request.outputName = item.GetDestinationFilePath();
    conversion.acceleration = UsedAcceleration(copied, {});
    m_host.ReportUsedAcceleration(conversion.uid, conversion.acceleration);
    // Reported again only when the coders the converter really opened run on a device.
    const auto opened = [this, &conversion, copied](const std::vector<Ordane::Proc::MediaConverter::Coder>& coders) {
        const ITranscoderDataItemInfo::TranscodingAccelerationCapabilities used = UsedAcceleration(copied, coders);
        if (used != conversion.acceleration) {
            conversion.acceleration = used;
            m_host.ReportUsedAcceleration(conversion.uid, used);
        }
    };
    Ordane::Proc::MediaConverter converter(request);
    converter.Run([this, &conversion](double share) { OnProgress(conversion, share); }, conversion.stop, opened);
    return output.Commit(m_outputs);
}

void TranscodingRun::OnProgress(Conversion& conversion, double share)
{
    const auto now = std::chrono::steady_clock::now();
    const Ordane::Progress item = ProgressOf(share, SecondsSince(conversion.start, now));
    // Whole percents only, rising, at most once an interval; the end always.
    if (item.percent <= conversion.percent || (item.percent < 100 && now - conversion.lastReport < PROGRESS_INTERVAL))
        return;
    conversion.percent = item.percent;
    conversion.lastReport = now;
    m_host.ReportItemProgress(conversion.uid, item);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        conversion.converted = std::min(share, 1.0);
        if (!QueueTotalProgress())
            return;
    }
    ReportTotalProgress();
}

bool TranscodingRun::QueueTotalProgress()
{
    const auto now = std::chrono::steady_clock::now();
    double done = m_endedWeight;
    for (const Conversion& other : m_conversions) {
        if (!other.ended)
            done += m_weights[other.index] * other.converted;
    }
    // Exactly the end, whatever the sum of the weights rounds to.
    const double share = m_endedItems == m_uids.size() ? 1.0 : std::min(1.0, done / m_totalWeight);
    m_pendingTotal = ProgressOf(share, SecondsSince(m_runStart, now));
    if (m_reportingTotal)
        return false;
    m_reportingTotal = true;
    return true;
}

void TranscodingRun::ReportTotalProgress()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    try {
        while (m_pendingTotal) {
            const Ordane::Progress total = *m_pendingTotal;
            m_pendingTotal.reset();
            lock.unlock();
            m_host.ReportTotalProgress(total);
            lock.lock();
        }
    } catch (...) {
        // Another thread reports the next figure.
        if (!lock.owns_lock())
            lock.lock();
        m_reportingTotal = false;
        throw;
    }
    m_reportingTotal = false;
}
