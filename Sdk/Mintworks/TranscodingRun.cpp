#include "Sdk/Mintworks/TranscodingRun.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Sdk/Frontdoor/StreamInfoQueries.h"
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

// Every file the item reads or may come to read: its source (a DVD's title files), each stream's file (added
// subtitle files), its watermark picture.
void AddFilesOf(const ITranscoderDataItemInfo& item, std::vector<std::string>& files)
{
    files.push_back(item.GetSourcePath());
    for (const auto& streams : {item.GetVideoStreamList(), item.GetAudioStreamList(), item.GetSubtitleStreamList()}) {
        for (const auto& stream : streams)
            files.push_back(Ordane::Frontdoor::GetSourceFilePath(stream));
    }
    if (const auto watermark = item.GetWatermarkStream())
        files.push_back(Ordane::Frontdoor::GetSourceFilePath(watermark));
    const auto metadata = item.GetSourceMetadata();
    const Ordane::Core::Property* titleFiles =
        metadata ? metadata->GetProperty().FindChild(Ordane::Frontdoor::MediaSourceInfo::DVD_TITLE_FILES) : nullptr;
    for (std::size_t i = 0; titleFiles && i < titleFiles->Count(); ++i)
        files.push_back((*titleFiles)[i].GetString());
}

// The files of all the model's items, checked or not, and of the joined item: the user's, which no output replaces.
std::vector<std::string> UserFilesOf(const TranscoderModel& model)
{
    std::vector<std::string> uids = model.GetItemUids();
    uids.push_back(model.GetJoinedItemUid());
    std::vector<std::string> files;
    for (const std::string& uid : uids)
        AddFilesOf(model.GetItem(uid), files);
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    // An unknown uid's empty snapshot names no file.
    files.erase(std::remove(files.begin(), files.end(), std::string()), files.end());
    return files;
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

TranscodingRun::TranscodingRun(TranscoderModel& model, const std::vector<std::string>& uids, const Options& options)
    : m_model(model),
      m_options(options),
      m_uids(options.join ? std::vector<std::string>{model.GetJoinedItemUid()} : uids),
      m_members(options.join ? uids : std::vector<std::string>()),
      m_userFiles(UserFilesOf(model))
{
    double known = 0;
    std::size_t knownCount = 0;
    for (const std::string& uid : uids) {
        const double duration = static_cast<double>(ConvertedDuration(m_model.GetItem(uid)));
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
    if (m_options.join)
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
    m_model.BeginTranscoding();
    try {
        m_worker = std::thread(&TranscodingRun::Work, this);
    } catch (...) {
        m_finished = true;
        m_model.EndTranscoding(false, {});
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
    m_model.EndTranscoding(success, convertedPaths);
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
    const bool taken = m_options.join ? m_model.TakeJoinedItemForConversion(m_members, item, members)
                                      : m_model.TakeItemForConversion(uid, item);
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
        const std::string what = m_options.join ? "the join into [" + item.GetDestinationFilePath() + "]"
                                                : "[" + item.GetSourcePath() + "]";
        if (!path.empty()) {
            OnProgress(1.0);
            m_model.ReportItemConverted(uid, path);
            convertedPaths.push_back(path);
            outcome = CONVERTED;
        } else if (m_stopItem.load()) {
            LOG(INFO) << "The conversion of " << what << " was stopped";
            m_model.ReportItemStopped(uid);
            outcome = STOPPED;
        } else {
            LOG(ERROR) << "The conversion of " << what << " failed with the code [" << error.GetErrorCode()
                       << "]: " << error.GetMessage();
            m_model.ReportItemFailed(uid, error, m_acceleration);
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
        m_options.join ? MakeConversionRequest(item, members) : MakeConversionRequest(item);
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
    m_model.SetTranscodingAccelerationCapabilitiesForItem(m_uid, m_acceleration, true);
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
    m_model.ReportItemProgress(m_uid, item);
    const double total = std::min(1.0, (m_doneWeight + m_itemWeight * std::min(share, 1.0)) / m_totalWeight);
    m_model.ReportTotalProgress(ProgressOf(total, SecondsSince(m_runStart, now)));
}
