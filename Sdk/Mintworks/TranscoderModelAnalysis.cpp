/*
 * Carries each media file from a pending request to analysed item state. Pending requests sit in
 * m_requests under a key; SubmitRequests hands them to the analyser with their parameters, and
 * OnMediaInfoExtracted later matches the result to its request by that key. ApplyAnalysis and
 * AppendStreams then fill the item's metadata, streams and status. m_mutex guards all of this
 * state, while the analyser, failure callbacks and event handlers are called with it released.
 */
#include "Sdk/Mintworks/TranscoderModel.h"

#include <algorithm>
#include <exception>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Uuid.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::ConstStreamInfoList;
using Ordane::Frontdoor::ExtractionResult;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Frontdoor::StreamInfoBase;

// ---------------------------------------------------------------------------------------------------------------
// The analyser and what it is asked

void TranscoderModel::SetAnalyser(const std::shared_ptr<IMediaAnalyser>& analyser)
{
    std::shared_ptr<IMediaAnalyser> previous;
    std::vector<std::pair<std::string, Request>> requests;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        previous = m_analyser;
        m_analyser = analyser;
        // Copied, not moved: the requests stay pending in m_requests until a result for their key
        // arrives. With a null analyser they simply wait there for the next one.
        requests.assign(m_requests.begin(), m_requests.end());
    }
    // Both analysers are called with m_mutex released, since OnMediaInfoExtracted locks it and
    // std::mutex cannot be locked twice by one thread.
    if (previous)
        previous->DetachObserver(this);
    if (analyser)
        analyser->AttachObserver(this);
    // Submitted only after the observer is attached, so that no result can come before the model
    // is listening.
    SubmitRequests(requests);
}

void TranscoderModel::RaiseExtractionPriority(const std::string& uid)
{
    std::shared_ptr<IMediaAnalyser> analyser;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An item whose result has been handled has no entry left, so there is nothing to hurry.
        if (m_requests.count(uid) == 0)
            return;
        // The copied pointer keeps the analyser alive for the call below even if SetAnalyser
        // replaces it meanwhile.
        analyser = m_analyser;
    }
    if (analyser)
        analyser->RaisePriority(uid);
}

void TranscoderModel::SetPreviewParams(int width, int height, int percent, long long limitMs)
{
    // The values are stored as given and reach the analyser only with requests submitted later;
    // AnalysisRequest limits them to their ranges. A percent of 150 is read back as 150 but sent
    // as 100.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_previewWidth = width;
    m_previewHeight = height;
    m_previewPercent = percent;
    m_previewLimitMs = limitMs;
}

TranscoderModel::PreviewParams TranscoderModel::GetPreviewParams() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_previewWidth, m_previewHeight, m_previewPercent, m_previewLimitMs};
}

// ---------------------------------------------------------------------------------------------------------------
// Analysis results

void TranscoderModel::OnMediaInfoExtracted(const std::string& key, const ExtractionResult& result)
{
    // On the analyser's thread: nothing may escape into it.
    try {
        Request request;
        bool dvdFailed = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_requests.find(key);
            // An unknown key means the request is no longer pending. A cancelled result returns
            // before the erase, so its request stays in m_requests and the next SetAnalyser
            // submits it again.
            if (found == m_requests.end() || result.status == ExtractionResult::STATUS_CANCELLED)
                return;
            // Copied before the erase destroys the entry; the copy is also needed after the lock
            // is released, for the log and the failure callback.
            request = found->second;
            m_requests.erase(found);
            // A DVD's item lives in its request and joins m_items only once the analysis succeeds,
            // so a failed DVD leaves no item behind.
            if (request.kind == REQUEST_DVD) {
                if (result.status == ExtractionResult::STATUS_OK && result.info) {
                    ApplyAnalysis(request.dvd, result);
                    m_items.push_back(request.dvd);
                    // The event may run after the request is gone, so the handler call owns its
                    // copy of the uid.
                    const std::string uid = request.dvd.uid;
                    m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemAdded(uid); });
                } else {
                    dvdFailed = true;
                }
            } else if (Item* item = FindItem(request.uid)) {
                // A source's failure is applied too, as the item's status. A failed subtitle file
                // is only logged and leaves the item as it was.
                if (request.kind == REQUEST_ITEM) {
                    ApplyAnalysis(*item, result);
                    PostItemChanged(item->uid);
                } else if (result.status == ExtractionResult::STATUS_OK && result.info) {
                    AppendStreams(*item, *result.info, true);
                    PostItemChanged(item->uid);
                } else {
                    LOG(WARNING) << "The subtitle file [" << request.path << "] cannot be added: " << result.reason;
                }
            }
            FinishChange();
        }
        // Called with the lock released, so the callback may call back into the model.
        if (dvdFailed) {
            LOG(WARNING) << "The DVD [" << request.path << "] cannot be opened: " << result.reason;
            if (request.onFailure)
                request.onFailure(request.path);
        }
        m_events.Deliver();
    } catch (...) {
        LOG(ERROR) << "Handling the analysis of [" << key
                   << "] failed: " << boost::current_exception_diagnostic_information();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers, m_mutex held

Property TranscoderModel::AnalysisRequest(bool subtitleFile) const
{
    Property request("");
    if (subtitleFile) {
        // A subtitle file's request carries this flag alone, without preview settings.
        request.SetChildT(IMediaInfoExtractor::SUBTITLE_FILE, true);
    } else if (m_previewWidth > 0 && m_previewHeight > 0) {
        request.SetChildT(IMediaInfoExtractor::PREVIEW_WIDTH, static_cast<long long>(m_previewWidth));
        request.SetChildT(IMediaInfoExtractor::PREVIEW_HEIGHT, static_cast<long long>(m_previewHeight));
        // Kept within 0 to 100: 150 becomes 100 and -5 becomes 0.
        request.SetChildT(IMediaInfoExtractor::PREVIEW_PERCENT,
                          static_cast<long long>(std::min(100, std::max(0, m_previewPercent))));
        request.SetChildT(IMediaInfoExtractor::PREVIEW_LIMIT, std::max(0LL, m_previewLimitMs));
    }
    return request;
}

// Failures change only the status; metadata, streams and enabled streams are filled on success
// alone. The video and audio lists are appended to without being cleared, so they must be empty on
// entry.
void TranscoderModel::ApplyAnalysis(Item& item, const ExtractionResult& result)
{
    switch (result.status) {
    case ExtractionResult::STATUS_OK:
        break;
    case ExtractionResult::STATUS_COPY_PROTECTED:
        item.status = ITranscoderDataItemInfo::STATUS_COPY_PROTECTED;
        return;
    case ExtractionResult::STATUS_DAMAGED:
        item.status = ITranscoderDataItemInfo::STATUS_DAMAGED_OR_DRM;
        return;
    default:
        item.status = ITranscoderDataItemInfo::STATUS_OPEN_FAILED;
        return;
    }
    // Success without any info counts as a failed opening; below this check result.info can be
    // dereferenced.
    if (!result.info) {
        item.status = ITranscoderDataItemInfo::STATUS_OPEN_FAILED;
        return;
    }
    item.metadata = result.info;
    // Subtitle files added while the source was being analysed follow its own streams.
    const ConstStreamInfoList external = item.streams[SUBTITLES];
    // Cleared so that the source's own streams come first: with X added earlier and S1 and S2 in
    // the source, the list ends as S1, S2, X.
    item.streams[SUBTITLES].clear();
    AppendStreams(item, *result.info, false);
    item.streams[SUBTITLES].insert(item.streams[SUBTITLES].end(), external.begin(), external.end());
    // Whatever the preset: the one in force when the item converts decides what its output can carry.
    for (int kind = VIDEO; kind <= SUBTITLES; ++kind) {
        // The first stream of each kind is enabled, so an added subtitle file is enabled here only
        // when the source has no subtitles of its own. The loop relies on the kinds being
        // consecutive, from VIDEO to SUBTITLES.
        item.enabled[kind].clear();
        if (!item.streams[kind].empty())
            item.enabled[kind].push_back(item.streams[kind].front());
    }
    // A source with nothing to convert counts as damaged.
    item.status = item.streams[VIDEO].empty() && item.streams[AUDIO].empty()
                      ? ITranscoderDataItemInfo::STATUS_DAMAGED_OR_DRM
                      : ITranscoderDataItemInfo::STATUS_READY;
}

void TranscoderModel::AppendStreams(Item& item, const MediaSourceInfo& info, bool subtitlesOnly)
{
    for (std::size_t i = 0; i < info.GetStreamCount(); ++i) {
        const std::string& name = info.GetStreamDescription(i).GetName();
        // Whatever is neither video nor audio is filed under SUBTITLES.
        const StreamKind kind = name == Ordane::Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO   ? VIDEO
                                : name == Ordane::Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO ? AUDIO
                                                                                                   : SUBTITLES;
        if (subtitlesOnly && kind != SUBTITLES)
            continue;
        const auto stream =
            info.GetStreamInfo(i, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty);
        // Streams for which no info is returned are left out, so the lists hold no null pointers.
        if (!stream)
            continue;
        // The streams' ids tell them apart in the callers' stream choices.
        stream->SetId(Ordane::Core::GenerateStringUuid());
        // The source's order is kept within each kind, which decides the stream ApplyAnalysis
        // enables.
        item.streams[kind].push_back(stream);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers, no lock held

void TranscoderModel::SubmitRequests(const std::vector<std::pair<std::string, Request>>& requests)
{
    std::shared_ptr<IMediaAnalyser> analyser;
    std::vector<Property> parameters;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        analyser = m_analyser;
        // Built under the lock because AnalysisRequest reads the preview settings; parameters[i]
        // belongs to requests[i].
        for (const auto& request : requests)
            parameters.push_back(AnalysisRequest(request.second.kind == REQUEST_SUBTITLES));
    }
    if (!analyser)
        return;
    // The analyser is called outside the lock, from copies, so a result may be handled while later
    // requests are still being added.
    for (std::size_t i = 0; i < requests.size(); ++i)
        analyser->Add(requests[i].first, requests[i].second.path, parameters[i]);
}
