#include "Sdk/Mintworks/TranscodingRun.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/OutputFile.h"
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

} // namespace

TranscodingRun::TranscodingRun(ITranscodingRunHost& host, const TranscodingRunPlan& plan, const Options& options)
    : m_host(host),
      m_options(options),
      m_join(plan.join),
      m_uids(plan.join ? std::vector<std::string>{plan.joinedUid} : UidsOf(plan)),
      m_members(plan.join ? UidsOf(plan) : std::vector<std::string>()),
      m_userFiles(plan.userFiles)
{
    double known = 0;
    std::size_t knownCount = 0;
    for (const TranscodingRunPlan::Item& item : plan.items) {
        const double duration = static_cast<double>(item.duration);
        m_weights.push_back(duration);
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
    // The joined item is all of the run.
    if (m_join)
        m_weights.assign(1, m_totalWeight);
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
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopRun = true;
    m_stopItem = true;
}

void TranscodingRun::StopItem(const std::string& uid)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (uid.empty() || m_converting != uid)
        return;
    m_stopItem = true;
    // A handler on the worker itself cannot wait for it; the model then ignores the item's later reports.
    if (IsWorkerThread())
        return;
    m_released.wait(lock, [&] { return m_converting != uid; });
}

void TranscodingRun::Work()
{
    m_workerId = std::this_thread::get_id();
    m_runStart = std::chrono::steady_clock::now();
    bool success = true;
    std::vector<std::string> convertedPaths;
    try {
        for (std::size_t i = 0; i < m_uids.size() && !m_stopRun.load(); ++i) {
            m_itemWeight = m_weights[i];
            if (ConvertItem(m_uids[i], convertedPaths) == FAILED)
                success = false;
            m_doneWeight += m_itemWeight;
        }
    } catch (...) {
        success = false;
        LOG(ERROR) << "The conversion run failed: " << boost::current_exception_diagnostic_information();
        // A StopItem waiting for the item must not wait for ever.
        ReleaseItem();
    }
    if (m_stopRun.load())
        success = false;
    // Ready for the next run by the time the handlers hear of the end.
    m_finished = true;
    m_host.EndTranscoding(success, convertedPaths);
}

TranscodingRun::Outcome TranscodingRun::ConvertItem(const std::string& uid, std::vector<std::string>& convertedPaths)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_converting = uid;
        m_stopItem = m_stopRun.load();
    }
    Outcome outcome = SKIPPED;
    TranscoderDataItemInfo item;
    std::vector<TranscoderDataItemInfo> members;
    // Gone, or no longer convertible since the start (the join: join mode switched off): skipped.
    const bool taken = m_join ? m_host.TakeJoinedItemForConversion(m_members, item, members)
                              : m_host.TakeItemForConversion(uid, item);
    if (taken) {
        m_uid = uid;
        m_itemStart = std::chrono::steady_clock::now();
        m_lastReport = m_itemStart;
        m_itemPercent = 0;
        m_acceleration = ITranscoderDataItemInfo::ACCELERATION_NONE;
        std::string path;
        ProcessingError error;
        try {
            path = Convert(item, members, convertedPaths);
        } catch (const Ordane::Proc::TranscodingException& e) {
            error = e.GetProcessingError();
        } catch (const std::bad_alloc&) {
            error = ProcessingError(Ordane::Proc::OUT_OF_MEMORY, "", "Out of memory");
        } catch (...) {
            error = ProcessingError(Ordane::Proc::UNKNOWN_CONVERSION_ERROR, "",
                                    boost::current_exception_diagnostic_information());
        }
        // The joined item has no source of its own.
        const std::string what = m_join ? "the join into [" + item.GetDestinationFilePath() + "]"
                                        : "[" + item.GetSourcePath() + "]";
        if (!path.empty()) {
            OnProgress(1.0);
            m_host.ReportItemConverted(uid, path);
            convertedPaths.push_back(path);
            outcome = CONVERTED;
        } else if (m_stopItem.load()) {
            LOG(INFO) << "The conversion of " << what << " was stopped";
            m_host.ReportItemStopped(uid);
            outcome = STOPPED;
        } else {
            LOG(ERROR) << "The conversion of " << what << " failed with the code [" << error.GetErrorCode()
                       << "]: " << error.GetMessage();
            m_host.ReportItemFailed(uid, error, m_acceleration);
            outcome = FAILED;
        }
    }
    ReleaseItem();
    return outcome;
}

void TranscodingRun::ReleaseItem()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_converting.clear();
    }
    m_released.notify_all();
}

std::string TranscodingRun::Convert(const TranscoderDataItemInfo& item,
                                    const std::vector<TranscoderDataItemInfo>& members,
                                    const std::vector<std::string>& convertedPaths)
{
    Ordane::Proc::ConversionRequest request =
        m_join ? MakeConversionRequest(item, members) : MakeConversionRequest(item);
    request.threads = m_options.threads;
    request.autoDeinterlace = m_options.autoDeinterlace;
    request.deinterlaceMethod = m_options.deinterlaceMethod;
    request.decoderPolicy = m_options.decoderPolicy;
    request.encoderPolicy = m_options.encoderPolicy;
    // The item's own sources as they are now, too: it may have been given another file since the start.
    std::vector<std::string> kept = SourcesOf(request);
    kept.insert(kept.end(), m_userFiles.begin(), m_userFiles.end());
    kept.insert(kept.end(), convertedPaths.begin(), convertedPaths.end());
    // Removed on the way out unless committed, so a failure or a stop leaves no partial file.
    OutputFile output(item.GetDestinationFilePath(), kept, m_options.overwrite);
    request.outputPath = output.GetTemporaryPath();
    if (m_options.lossless && CopiesEveryStream(request))
        m_acceleration = ITranscoderDataItemInfo::ACCELERATION_VELOCAST;
    m_host.ReportUsedAcceleration(m_uid, m_acceleration);
    Ordane::Proc::MediaConverter converter(request);
    converter.Run([this](double share) { OnProgress(share); }, m_stopItem);
    return output.Commit();
}

void TranscodingRun::OnProgress(double share)
{
    const auto now = std::chrono::steady_clock::now();
    const Ordane::Progress item = ProgressOf(share, SecondsSince(m_itemStart, now));
    // Whole percents only, rising, at most once an interval; the end always.
    if (item.percent <= m_itemPercent || (item.percent < 100 && now - m_lastReport < PROGRESS_INTERVAL))
        return;
    m_itemPercent = item.percent;
    m_lastReport = now;
    m_host.ReportItemProgress(m_uid, item);
    const double total = std::min(1.0, (m_doneWeight + m_itemWeight * std::min(share, 1.0)) / m_totalWeight);
    m_host.ReportTotalProgress(ProgressOf(total, SecondsSince(m_runStart, now)));
}
