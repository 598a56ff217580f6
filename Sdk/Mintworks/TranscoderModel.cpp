#include "Sdk/Mintworks/TranscoderModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/filesystem/path.hpp>
#include <glog/logging.h>

#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Uuid.h"
#include "Sdk/Mintworks/ConcurrencyRule.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/OutputNaming.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Pipeworks/FormatLookup.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::ConstStreamInfoList;
using Ordane::Frontdoor::ExtractionResult;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaSourceInfo;
using Ordane::Frontdoor::StreamInfoBase;

namespace {

std::string ExtensionOf(const TranscoderModel::PresetPtr& preset)
{
    return preset ? preset->GetExtension() : std::string();
}

bool ContainerTakesSubtitles(const TranscoderModel::PresetPtr& preset)
{
    if (!preset)
        return false;
    const Property* container = preset->GetProperty().FindChild(Ordane::Conf::IFormatFile::TAG_CONTAINER);
    return container && Ordane::Proc::DoesMuxerTakeSubtitles(container->GetString());
}

bool IsSameStream(const TranscoderModel::StreamPtr& a, const TranscoderModel::StreamPtr& b)
{
    return a && b && (a == b || (!a->GetId().empty() && a->GetId() == b->GetId()));
}

std::string FolderOf(const std::string& path)
{
    return boost::filesystem::path(path).parent_path().string();
}

void SortUnique(std::vector<std::string>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

TranscoderModel::TranscoderModel() : m_joinedUid(Ordane::Core::GenerateStringUuid())
{
    m_joined.uid = m_joinedUid;
    m_joined.status = ITranscoderDataItemInfo::STATUS_READY;
}

TranscoderModel::~TranscoderModel()
{
    std::shared_ptr<IMediaAnalyser> analyser;
    std::vector<std::string> keys;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        analyser.swap(m_analyser);
        for (const auto& request : m_requests)
            keys.push_back(request.first);
    }
    if (analyser) {
        // Waits for a report in progress; none comes after it, so no DVD callback either.
        analyser->DetachObserver(this);
        for (const std::string& key : keys)
            analyser->Remove(key);
    }
}

void TranscoderModel::SetAnalyser(const std::shared_ptr<IMediaAnalyser>& analyser)
{
    std::shared_ptr<IMediaAnalyser> previous;
    std::vector<std::pair<std::string, Request>> requests;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        previous = m_analyser;
        m_analyser = analyser;
        requests.assign(m_requests.begin(), m_requests.end());
    }
    if (previous)
        previous->DetachObserver(this);
    if (analyser)
        analyser->AttachObserver(this);
    SubmitRequests(requests);
}

void TranscoderModel::RegisterEventHandler(ITranscoderModelEvent* handler)
{
    m_events.RegisterEventHandler(handler);
}

void TranscoderModel::UnregisterEventHandler(ITranscoderModelEvent* handler)
{
    m_events.UnregisterEventHandler(handler);
}

// ---------------------------------------------------------------------------------------------------------------
// The list

std::string TranscoderModel::AddItem(const std::string& path, const std::string& destinationDirectory,
                                     const std::string& outputFileName, const PresetPtr& preset,
                                     const PropertyList& videoEffects, const PropertyList& globalEffects)
{
    Item item;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        item = NewItem(path, destinationDirectory, preset, videoEffects, globalEffects);
        const std::string extension = ExtensionOf(EffectivePreset(item));
        if (IsValidOutputFileName(outputFileName, extension))
            item.outputStem = OutputStem(outputFileName, extension);
    }
    const std::string uid = item.uid;
    Request request;
    request.path = path;
    request.uid = uid;
    AppendItems({item}, {{uid, request}});
    return uid;
}

std::vector<std::string> TranscoderModel::AddListItems(const std::vector<std::string>& paths,
                                                       const std::string& destinationDirectory, const PresetPtr& preset,
                                                       const PropertyList& videoEffects,
                                                       const PropertyList& globalEffects)
{
    std::vector<Item> items;
    std::vector<std::pair<std::string, Request>> requests;
    std::vector<std::string> uids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& path : paths) {
            items.push_back(NewItem(path, destinationDirectory, preset, videoEffects, globalEffects));
            Request request;
            request.path = path;
            request.uid = items.back().uid;
            requests.emplace_back(request.uid, request);
            uids.push_back(request.uid);
        }
    }
    AppendItems(items, requests);
    return uids;
}

void TranscoderModel::AddDVD(const std::string& folder, const std::string& destinationDirectory,
                             const PresetPtr& preset, const DVDFailureCallback& onFailure,
                             const PropertyList& videoEffects, const PropertyList& globalEffects)
{
    Request request;
    request.kind = REQUEST_DVD;
    request.path = folder;
    request.onFailure = onFailure;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        request.dvd = NewItem(folder, destinationDirectory, preset, videoEffects, globalEffects);
        request.dvd.isDvd = true;
        request.dvd.title = ItemTitle(folder, true);
        request.uid = request.dvd.uid;
        m_requests[request.uid] = request;
    }
    SubmitRequests({{request.uid, request}});
}

void TranscoderModel::DuplicateItems(const std::vector<std::string>& uids)
{
    std::vector<Item> copies;
    std::vector<std::pair<std::string, Request>> requests;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& uid : uids) {
            const Item* original = FindItem(uid);
            if (!original)
                continue;
            Item copy = *original;
            copy.uid = Ordane::Core::GenerateStringUuid();
            copy.progress = Ordane::Progress();
            copy.error = Ordane::Proc::ProcessingError();
            copy.conversionPreset.reset();
            copy.convertedPath.clear();
            if (copy.metadata) {
                copy.status = ITranscoderDataItemInfo::STATUS_READY;
            } else if (copy.status == ITranscoderDataItemInfo::STATUS_ANALYZING) {
                Request request;
                request.path = copy.sourcePath;
                request.uid = copy.uid;
                requests.emplace_back(copy.uid, request);
            }
            copies.push_back(copy);
        }
    }
    AppendItems(copies, requests);
}

void TranscoderModel::RemoveItem(const std::string& uid)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto position = [this, &uid] {
        return std::find_if(m_items.begin(), m_items.end(), [&uid](const Item& item) { return item.uid == uid; });
    };
    auto found = position();
    if (found == m_items.end())
        return;
    // A converting item is stopped first, with no lock held. Otherwise the status is checked under the lock that
    // erases the item, so the run cannot take it in between.
    if (found->status == ITranscoderDataItemInfo::STATUS_CONVERTING && m_run) {
        ITranscodingRun* run = m_run;
        lock.unlock();
        run->StopItem(uid);
        lock.lock();
        found = position();
        if (found == m_items.end())
            return;
    }
    m_items.erase(found);
    std::vector<std::string> dropped;
    for (auto request = m_requests.begin(); request != m_requests.end();) {
        if (request->second.kind != REQUEST_DVD && request->second.uid == uid) {
            dropped.push_back(request->first);
            request = m_requests.erase(request);
        } else {
            ++request;
        }
    }
    const std::shared_ptr<IMediaAnalyser> analyser = m_analyser;
    m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemRemoved(uid); });
    FinishChange();
    lock.unlock();
    if (analyser) {
        for (const std::string& key : dropped)
            analyser->Remove(key);
    }
    m_events.Deliver();
}

void TranscoderModel::RemoveAllItems()
{
    for (const std::string& uid : GetItemUids())
        RemoveItem(uid);
}

void TranscoderModel::ReorderItems(const std::vector<std::string>& uids)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Item> ordered;
    ordered.reserve(m_items.size());
    for (const std::string& uid : uids) {
        const auto found =
            std::find_if(m_items.begin(), m_items.end(), [&uid](const Item& item) { return item.uid == uid; });
        if (found != m_items.end()) {
            ordered.push_back(std::move(*found));
            m_items.erase(found);
        }
    }
    for (Item& rest : m_items)
        ordered.push_back(std::move(rest));
    m_items.swap(ordered);
}

// ---------------------------------------------------------------------------------------------------------------
// Check marks

void TranscoderModel::SelectItem(const std::string& uid, bool selected)
{
    EditItem(uid, EDIT_ALWAYS, [selected](Item& item) {
        item.selected = selected;
        return true;
    });
}

void TranscoderModel::SelectAllItems(bool selected)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Item& item : m_items) {
            if (IsSelectable(item) && item.selected != selected) {
                item.selected = selected;
                PostItemChanged(item.uid);
            }
        }
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::ToggleItemSelection(const std::string& uid)
{
    EditItem(uid, EDIT_ALWAYS, [](Item& item) {
        item.selected = !item.selected;
        return true;
    });
}

std::size_t TranscoderModel::GetSelectedItemCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_items.begin(), m_items.end(), [this](const Item& item) {
        return item.selected && IsSelectable(item);
    }));
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

TranscoderDataItemInfo TranscoderModel::GetItem(const std::string& uid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_joinMode && uid == m_joinedUid)
        return JoinedSnapshot();
    const Item* item = FindItem(uid);
    return item ? Snapshot(*item) : TranscoderDataItemInfo();
}

std::vector<std::string> TranscoderModel::GetItemUids() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> uids;
    uids.reserve(m_items.size());
    for (const Item& item : m_items)
        uids.push_back(item.uid);
    return uids;
}

std::size_t TranscoderModel::GetItemCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_items.size();
}

Ordane::avTime TranscoderModel::GetMediaDuration(const std::string& uid) const
{
    const TranscoderDataItemInfo item = GetItem(uid);
    const auto metadata = item.GetSourceMetadata();
    if (!metadata || metadata->GetDuration() == Ordane::avTimeNone)
        return 0;
    return metadata->GetDuration();
}

unsigned int TranscoderModel::GetStatus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return ComputeStatus();
}

// ---------------------------------------------------------------------------------------------------------------
// Join mode

bool TranscoderModel::IsJoinModeEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_joinMode;
}

void TranscoderModel::SetJoinModeEnabled(bool enabled)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_joinMode == enabled)
            return;
        m_joinMode = enabled;
        // Each row's kind changed.
        for (const Item& item : m_items)
            PostItemChanged(item.uid);
        FinishChange();
    }
    m_events.Deliver();
}

// ---------------------------------------------------------------------------------------------------------------
// Destinations

std::string TranscoderModel::GetDestinationDirectoryPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_destinationDirectory;
}

void TranscoderModel::SetDestinationDirectoryPath(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_destinationDirectory = path;
        for (Item& item : m_items) {
            if (item.status != ITranscoderDataItemInfo::STATUS_CONVERTING)
                item.destinationDirectory = path;
        }
    }
    UpdateDestFilePathForItems();
}

bool TranscoderModel::IsDestinationTheSameAsSource() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sameAsSource;
}

void TranscoderModel::SetDestinationTheSameAsSource(bool sameAsSource)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sameAsSource = sameAsSource;
    }
    UpdateDestFilePathForItems();
}

void TranscoderModel::SetDestinationFileNameForItem(const std::string& uid, const std::string& fileName)
{
    if (uid == m_joinedUid) {
            {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_joinMode)
                return;
            const std::string extension = ExtensionOf(m_generalPreset);
            if (IsValidOutputFileName(fileName, extension) && !m_transcoding)
                m_joinedStem = OutputStem(fileName, extension);
            PostItemChanged(uid);
            FinishChange();
        }
        m_events.Deliver();
        return;
    }
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&](Item& item) {
        const std::string extension = ExtensionOf(EffectivePreset(item));
        if (!IsValidOutputFileName(fileName, extension))
            return false;
        item.outputStem = OutputStem(fileName, extension);
        return true;
    });
}

void TranscoderModel::UpdateDestFilePathForItems()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Item& item : m_items)
            PostItemChanged(item.uid);
        FinishChange();
    }
    m_events.Deliver();
}

// ---------------------------------------------------------------------------------------------------------------
// Presets

void TranscoderModel::UpdateGeneralPreset(const PresetPtr& preset)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<PresetPtr> before;
        for (const Item& item : m_items)
            before.push_back(EffectivePreset(item));
        m_generalPreset = preset;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (EffectivePreset(m_items[i]) != before[i]) {
                const std::string uid = m_items[i].uid;
                m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemPresetChanged(uid); });
                PostItemChanged(uid);
            }
        }
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::UpdateCustomizedPresetForItem(const std::string& uid, const PresetPtr& preset)
{
    EditItem(
        uid, EDIT_UNLESS_CONVERTING,
        [&preset](Item& item) {
            item.customizedPreset = preset;
            return true;
        },
        true);
}

void TranscoderModel::ResetCustomizedPresetForItem(const std::string& uid)
{
    EditItem(
        uid, EDIT_UNLESS_CONVERTING,
        [](Item& item) {
            if (!item.customizedPreset)
                return false;
            item.customizedPreset.reset();
            return true;
        },
        true);
}

// ---------------------------------------------------------------------------------------------------------------
// Streams

void TranscoderModel::EnableStream(const std::string& uid, StreamKind kind, const StreamPtr& stream, bool exclusive)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&](Item& item) {
        const ConstStreamInfoList& all = item.streams[kind];
        const auto known = std::find_if(all.begin(), all.end(),
                                        [&stream](const StreamPtr& each) { return IsSameStream(each, stream); });
        if (known == all.end())
            return false;
        ConstStreamInfoList& enabled = item.enabled[kind];
        if (exclusive)
            enabled.clear();
        if (std::none_of(enabled.begin(), enabled.end(),
                         [&known](const StreamPtr& each) { return IsSameStream(each, *known); }))
            enabled.push_back(*known);
        return true;
    });
}

void TranscoderModel::ClearStreams(const std::string& uid, StreamKind kind)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [kind](Item& item) {
        item.enabled[kind].clear();
        return true;
    });
}

void TranscoderModel::EnableVideoStreamForItem(const std::string& uid, const StreamPtr& stream, bool exclusive)
{
    EnableStream(uid, VIDEO, stream, exclusive);
}

void TranscoderModel::EnableAudioStreamForItem(const std::string& uid, const StreamPtr& stream, bool exclusive)
{
    EnableStream(uid, AUDIO, stream, exclusive);
}

void TranscoderModel::DisableAllVideoStreamsForItem(const std::string& uid)
{
    ClearStreams(uid, VIDEO);
}

void TranscoderModel::DisableAllAudioStreamsForItem(const std::string& uid)
{
    ClearStreams(uid, AUDIO);
}

void TranscoderModel::SetSubtitlesStreamForItem(const std::string& uid, const StreamPtr& stream)
{
    EnableStream(uid, SUBTITLES, stream, true);
}

void TranscoderModel::DisableSubtitlesForItem(const std::string& uid)
{
    ClearStreams(uid, SUBTITLES);
}

void TranscoderModel::AddExternalSubtitlesForItem(const std::string& uid,
                                                  const boost::container::vector<std::string>& paths)
{
    std::vector<std::pair<std::string, Request>> requests;
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&](Item& item) {
        for (const std::string& path : paths) {
            const bool held = std::any_of(item.streams[SUBTITLES].begin(), item.streams[SUBTITLES].end(),
                                          [&path](const StreamPtr& stream) {
                                              return Ordane::Frontdoor::GetSourceFilePath(stream) == path;
                                          });
            const bool pending = std::any_of(m_requests.begin(), m_requests.end(), [&](const auto& request) {
                return request.second.kind == REQUEST_SUBTITLES && request.second.uid == uid &&
                       request.second.path == path;
            }) || std::any_of(requests.begin(), requests.end(), [&path](const auto& request) {
                return request.second.path == path;
            });
            if (held || pending)
                continue;
            Request request;
            request.kind = REQUEST_SUBTITLES;
            request.path = path;
            request.uid = uid;
            const std::string key = Ordane::Core::GenerateStringUuid();
            m_requests[key] = request;
            requests.emplace_back(key, request);
        }
        return !requests.empty();
    });
    SubmitRequests(requests);
}

// ---------------------------------------------------------------------------------------------------------------
// Effects

void TranscoderModel::AddVideoEffectForItem(const std::string& uid, const Property& effect)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&effect](Item& item) {
        item.videoEffects.push_back(effect);
        return true;
    });
}

void TranscoderModel::RemoveAllVideoEffectsFromItem(const std::string& uid)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [](Item& item) {
        item.videoEffects.clear();
        return true;
    });
}

void TranscoderModel::AddGlobalEffectForItem(const std::string& uid, const Property& effect)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&effect](Item& item) {
        item.globalEffects.push_back(effect);
        return true;
    });
}

void TranscoderModel::UpdateGlobalEffectForItem(const std::string& uid, const Property& effect)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&effect](Item& item) {
        Ordane::Frontdoor::UpdateEffectInList(item.globalEffects, effect);
        return true;
    });
}

void TranscoderModel::RemoveGlobalEffectFromItem(const std::string& uid, const std::string& classId)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&classId](Item& item) {
        return Ordane::Frontdoor::RemoveEffectInList(item.globalEffects, classId);
    });
}

void TranscoderModel::SetCaptionsSettingsForItem(const std::string& uid, const Property& settings)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&settings](Item& item) {
        item.captions = settings;
        return true;
    });
}

void TranscoderModel::SetWatermarkStream(const std::string& uid, const StreamPtr& stream)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&stream](Item& item) {
        item.watermark = stream;
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------------------
// Other

void TranscoderModel::NotifyChangesRejected(const std::string& uid)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!FindItem(uid) && !(m_joinMode && uid == m_joinedUid))
            return;
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::RaiseExtractionPriority(const std::string& uid)
{
    std::shared_ptr<IMediaAnalyser> analyser;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_requests.count(uid) == 0)
            return;
        analyser = m_analyser;
    }
    if (analyser)
        analyser->RaisePriority(uid);
}

void TranscoderModel::SetPreviewParams(int width, int height, int percent, long long limitMs)
{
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

void TranscoderModel::SetLosslessConversionEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lossless = enabled;
}

bool TranscoderModel::IsLosslessConversionEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lossless;
}

void TranscoderModel::SetTranscodingAccelerationCapabilitiesForItem(
    const std::string& uid, ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities, bool lastUsed)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindRunItem(uid);
        if (!item)
            return;
        (lastUsed ? item->lastUsedAcceleration : item->acceleration) = capabilities;
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::SetStatusForPath(const std::string& sourcePath, ITranscoderDataItemInfo::Statuses status)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Item& item : m_items) {
            if (item.sourcePath == sourcePath) {
                item.status = status;
                PostItemChanged(item.uid);
            }
        }
        FinishChange();
    }
    m_events.Deliver();
}

// ---------------------------------------------------------------------------------------------------------------
// The run's side

void TranscoderModel::SetTranscodingRun(ITranscodingRun* run)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_run = run;
}

TranscodingRunPlan TranscoderModel::PlanRun() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    TranscodingRunPlan plan;
    plan.join = m_joinMode;
    plan.joinedUid = m_joinedUid;
    // The joined item's files are its members'.
    for (const Item& item : m_items) {
        const TranscoderDataItemInfo info = Snapshot(item);
        const std::vector<std::string> files = GetTranscoderDataItemFiles(info);
        plan.userFiles.insert(plan.userFiles.end(), files.begin(), files.end());
        // A join's members need no preset of their own: the joined output is made with the general one.
        if (item.selected && IsSelectable(item) && (m_joinMode || EffectivePreset(item))) {
            plan.items.push_back({item.uid, ConvertedDuration(info), ConcurrencyRule::EncodedPixels(info)});
            if (!m_joinMode)
                plan.destinationFolders.push_back(FolderOf(info.GetDestinationFilePath()));
        }
    }
    if (m_joinMode && !EffectivePreset(m_joined))
        plan.items.clear();
    if (m_joinMode && !plan.items.empty())
        plan.destinationFolders.push_back(FolderOf(Snapshot(m_joined).GetDestinationFilePath()));
    SortUnique(plan.userFiles);
    SortUnique(plan.destinationFolders);
    return plan;
}

void TranscoderModel::BeginTranscoding()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_transcoding = true;
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::EndTranscoding(bool isSuccess, const std::vector<std::string>& convertedPaths)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.Post([isSuccess, convertedPaths](ITranscoderModelEvent& handler) {
            handler.OnAllTranscodingCompleted(isSuccess, convertedPaths);
        });
        m_transcoding = false;
        FinishChange();
    }
    m_events.Deliver();
}

bool TranscoderModel::TakeItemForConversion(const std::string& uid, TranscoderDataItemInfo& taken)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindItem(uid);
        if (!item || !item->metadata || !IsSelectable(*item) ||
            item->status == ITranscoderDataItemInfo::STATUS_CONVERTING)
            return false;
        item->conversionPreset = EffectivePreset(*item);
        item->status = ITranscoderDataItemInfo::STATUS_CONVERTING;
        item->progress = Ordane::Progress();
        item->error = Ordane::Proc::ProcessingError();
        item->convertedPath.clear();
        taken = Snapshot(*item);
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
    return true;
}

bool TranscoderModel::TakeJoinedItemForConversion(const std::vector<std::string>& memberUids,
                                                  TranscoderDataItemInfo& joined,
                                                  std::vector<TranscoderDataItemInfo>& members)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_joinMode || m_joined.status == ITranscoderDataItemInfo::STATUS_CONVERTING)
            return false;
        members.clear();
        for (const Item& item : m_items) {
            if (item.selected && IsSelectable(item) && item.status != ITranscoderDataItemInfo::STATUS_CONVERTING &&
                std::find(memberUids.begin(), memberUids.end(), item.uid) != memberUids.end())
                members.push_back(Snapshot(item));
        }
        m_joined.conversionPreset = m_generalPreset;
        m_joined.status = ITranscoderDataItemInfo::STATUS_CONVERTING;
        m_joined.progress = Ordane::Progress();
        m_joined.error = Ordane::Proc::ProcessingError();
        m_joined.convertedPath.clear();
        joined = JoinedSnapshot();
        PostItemChanged(m_joinedUid);
        FinishChange();
    }
    m_events.Deliver();
    return true;
}

void TranscoderModel::ReportItemProgress(const std::string& uid, const Ordane::Progress& progress)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindRunItem(uid);
        if (!item || item->status != ITranscoderDataItemInfo::STATUS_CONVERTING)
            return;
        item->progress = progress;
        m_events.Post(
            [uid, progress](ITranscoderModelEvent& handler) { handler.OnItemProgressChanged(uid, progress); });
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::ReportTotalProgress(const Ordane::Progress& progress)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.Post([progress](ITranscoderModelEvent& handler) { handler.OnTotalProgressChanged(progress); });
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::ReportItemConverted(const std::string& uid, const std::string& outputPath)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindRunItem(uid);
        if (!item || item->status != ITranscoderDataItemInfo::STATUS_CONVERTING)
            return;
        item->status = ITranscoderDataItemInfo::STATUS_CONVERTED;
        item->progress.percent = 100;
        item->progress.remaining = 0;
        item->convertedPath = outputPath;
        item->conversionPreset.reset();
        PostItemChanged(uid);
        m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnTranscodingTaskComplete(uid); });
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::ReportItemFailed(const std::string& uid, const Ordane::Proc::ProcessingError& error,
                                       ITranscoderDataItemInfo::TranscodingAccelerationCapabilities usedAcceleration)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindRunItem(uid);
        if (!item || item->status != ITranscoderDataItemInfo::STATUS_CONVERTING)
            return;
        item->status = ITranscoderDataItemInfo::STATUS_TRANSCODING_FAILED;
        item->error = error;
        item->lastUsedAcceleration = usedAcceleration;
        item->conversionPreset.reset();
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::ReportItemStopped(const std::string& uid)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindRunItem(uid);
        if (!item || item->status != ITranscoderDataItemInfo::STATUS_CONVERTING)
            return;
        item->status = ITranscoderDataItemInfo::STATUS_READY;
        item->progress = Ordane::Progress();
        item->conversionPreset.reset();
        m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnTranscodingTaskAborted(uid); });
        FinishChange();
    }
    m_events.Deliver();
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
            if (found == m_requests.end() || result.status == ExtractionResult::STATUS_CANCELLED)
                return;
            request = found->second;
            m_requests.erase(found);
            if (request.kind == REQUEST_DVD) {
                if (result.status == ExtractionResult::STATUS_OK && result.info) {
                    ApplyAnalysis(request.dvd, result);
                    m_items.push_back(request.dvd);
                    const std::string uid = request.dvd.uid;
                    m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemAdded(uid); });
                } else {
                    dvdFailed = true;
                }
            } else if (Item* item = FindItem(request.uid)) {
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

TranscoderModel::Item* TranscoderModel::FindItem(const std::string& uid)
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [&uid](const Item& item) { return item.uid == uid; });
    return found == m_items.end() ? nullptr : &*found;
}

const TranscoderModel::Item* TranscoderModel::FindItem(const std::string& uid) const
{
    return const_cast<TranscoderModel*>(this)->FindItem(uid);
}

TranscoderModel::Item* TranscoderModel::FindRunItem(const std::string& uid)
{
    return uid == m_joinedUid ? &m_joined : FindItem(uid);
}

TranscoderModel::Item TranscoderModel::NewItem(const std::string& path, const std::string& destinationDirectory,
                                               const PresetPtr& preset, const PropertyList& videoEffects,
                                               const PropertyList& globalEffects) const
{
    Item item;
    item.uid = Ordane::Core::GenerateStringUuid();
    item.sourcePath = path;
    item.title = ItemTitle(path, false);
    item.destinationDirectory = destinationDirectory;
    if (preset != m_generalPreset)
        item.individualPreset = preset;
    item.videoEffects = videoEffects;
    item.globalEffects = globalEffects;
    return item;
}

TranscoderModel::PresetPtr TranscoderModel::EffectivePreset(const Item& item) const
{
    if (item.conversionPreset)
        return item.conversionPreset;
    if (item.customizedPreset)
        return item.customizedPreset;
    return item.individualPreset ? item.individualPreset : m_generalPreset;
}

std::string TranscoderModel::DestinationPath(const Item& item) const
{
    if (item.status == ITranscoderDataItemInfo::STATUS_CONVERTED && !item.convertedPath.empty())
        return item.convertedPath;
    const std::string folder = m_sameAsSource ? SourceFolder(item.sourcePath, item.isDvd)
                               : item.destinationDirectory.empty() ? m_destinationDirectory
                                                                   : item.destinationDirectory;
    return IntendedOutputPath(folder, item.outputStem.empty() ? item.title : item.outputStem,
                              ExtensionOf(EffectivePreset(item)), item.sourcePath);
}

TranscoderDataItemInfo TranscoderModel::Snapshot(const Item& item) const
{
    TranscoderDataItemInfo info;
    info.SetUid(item.uid);
    info.SetTitle(item.title);
    info.SetStatus(item.status);
    info.SetProgress(item.progress);
    info.SetSourcePath(item.sourcePath);
    info.SetDestinationFilePath(DestinationPath(item));
    info.SetDVD(item.isDvd);
    info.SetSourceMetadata(item.metadata);
    info.SetPresets(EffectivePreset(item), item.individualPreset, m_generalPreset);
    info.SetStreams(item.streams[VIDEO], item.streams[AUDIO], item.streams[SUBTITLES]);
    info.SetEnabledStreams(item.enabled[VIDEO], item.enabled[AUDIO], item.enabled[SUBTITLES]);
    info.SetVideoEffectList(item.videoEffects);
    info.SetGlobalEffectList(item.globalEffects);
    info.SetCaptionsSettings(item.captions);
    info.SetWatermarkStream(item.watermark);
    info.SetSelected(item.selected && IsSelectable(item));
    info.SetTranscodingAccelerationCapabilities(item.acceleration);
    info.SetLastUsedTranscodingAccelerationCapabilities(item.lastUsedAcceleration);
    info.SetProcessingError(item.error);
    return info;
}

const TranscoderModel::Item* TranscoderModel::FirstCheckedItem() const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [this](const Item& item) { return item.selected && IsSelectable(item); });
    return found == m_items.end() ? nullptr : &*found;
}

TranscoderDataItemInfo TranscoderModel::JoinedSnapshot() const
{
    const Item* first = FirstCheckedItem();
    Item joined = m_joined;
    joined.selected = first != nullptr;
    if (first) {
        joined.sourcePath = first->sourcePath;
        joined.isDvd = first->isDvd;
        joined.destinationDirectory = first->destinationDirectory;
        for (int kind = VIDEO; kind <= SUBTITLES; ++kind) {
            joined.streams[kind] = first->streams[kind];
            joined.enabled[kind] = first->enabled[kind];
        }
        Ordane::avTime duration = 0;
        long long size = 0;
        for (const Item& item : m_items) {
            if (item.selected && IsSelectable(item) && item.metadata) {
                if (item.metadata->GetDuration() != Ordane::avTimeNone)
                    duration += item.metadata->GetDuration();
                size += item.metadata->GetFileSize();
            }
        }
        if (first->metadata) {
            Property tree = first->metadata->GetProperty();
            tree.SetChildT(MediaSourceInfo::DURATION, static_cast<long long>(duration));
            tree.SetChildT(MediaSourceInfo::FILE_SIZE, size);
            joined.metadata = MediaSourceInfo::CreateFromProperty(tree);
        }
    }
    joined.title = m_joinedStem.empty() ? (first ? first->title : std::string()) : m_joinedStem;
    joined.outputStem = joined.title;
    TranscoderDataItemInfo info = Snapshot(joined);
    // The joined output has no source of its own.
    info.SetSourcePath(std::string());
    info.SetSelected(joined.selected);
    return info;
}

bool TranscoderModel::IsSelectable(const Item& item) const
{
    return item.metadata && (!item.streams[VIDEO].empty() || !item.streams[AUDIO].empty()) &&
           IsSelectableStatus(item.status);
}

unsigned int TranscoderModel::ComputeStatus() const
{
    unsigned int status = m_items.empty() ? 0 : HasItems;
    if (std::any_of(m_items.begin(), m_items.end(), [this](const Item& item) { return IsSelectable(item); }))
        status |= HasGoodMedia;
    if (m_transcoding)
        status |= Transcoding;
    return status;
}

Property TranscoderModel::AnalysisRequest(bool subtitleFile) const
{
    Property request("");
    if (subtitleFile) {
        request.SetChildT(IMediaInfoExtractor::SUBTITLE_FILE, true);
    } else if (m_previewWidth > 0 && m_previewHeight > 0) {
        request.SetChildT(IMediaInfoExtractor::PREVIEW_WIDTH, static_cast<long long>(m_previewWidth));
        request.SetChildT(IMediaInfoExtractor::PREVIEW_HEIGHT, static_cast<long long>(m_previewHeight));
        request.SetChildT(IMediaInfoExtractor::PREVIEW_PERCENT,
                          static_cast<long long>(std::min(100, std::max(0, m_previewPercent))));
        request.SetChildT(IMediaInfoExtractor::PREVIEW_LIMIT, std::max(0LL, m_previewLimitMs));
    }
    return request;
}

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
    if (!result.info) {
        item.status = ITranscoderDataItemInfo::STATUS_OPEN_FAILED;
        return;
    }
    item.metadata = result.info;
    // Subtitle files added while the source was being analysed follow its own streams.
    const ConstStreamInfoList external = item.streams[SUBTITLES];
    item.streams[SUBTITLES].clear();
    AppendStreams(item, *result.info, false);
    item.streams[SUBTITLES].insert(item.streams[SUBTITLES].end(), external.begin(), external.end());
    for (int kind = VIDEO; kind <= SUBTITLES; ++kind) {
        item.enabled[kind].clear();
        const bool wanted = kind != SUBTITLES || ContainerTakesSubtitles(EffectivePreset(item));
        if (wanted && !item.streams[kind].empty())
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
        const StreamKind kind = name == Ordane::Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO   ? VIDEO
                                : name == Ordane::Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO ? AUDIO
                                                                                                   : SUBTITLES;
        if (subtitlesOnly && kind != SUBTITLES)
            continue;
        const auto stream =
            info.GetStreamInfo(i, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty);
        if (!stream)
            continue;
        // The streams' ids tell them apart in the callers' stream choices.
        stream->SetId(Ordane::Core::GenerateStringUuid());
        item.streams[kind].push_back(stream);
    }
}

void TranscoderModel::PostItemChanged(const std::string& uid)
{
    m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemChanged(uid); });
}

void TranscoderModel::FinishChange()
{
    const unsigned int status = ComputeStatus();
    if (status != m_reportedStatus) {
        m_reportedStatus = status;
        m_events.Post([](ITranscoderModelEvent& handler) { handler.OnModelStatusChanged(); });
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
        for (const auto& request : requests)
            parameters.push_back(AnalysisRequest(request.second.kind == REQUEST_SUBTITLES));
    }
    if (!analyser)
        return;
    for (std::size_t i = 0; i < requests.size(); ++i)
        analyser->Add(requests[i].first, requests[i].second.path, parameters[i]);
}

void TranscoderModel::AppendItems(std::vector<Item> items, const std::vector<std::pair<std::string, Request>>& requests)
{
    if (items.empty())
        return;
    std::vector<std::string> uids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Item& item : items) {
            uids.push_back(item.uid);
            m_items.push_back(std::move(item));
        }
        for (const auto& request : requests)
            m_requests[request.first] = request.second;
        if (uids.size() == 1) {
            const std::string uid = uids.front();
            m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemAdded(uid); });
        } else {
            m_events.Post([uids](ITranscoderModelEvent& handler) { handler.OnItemListAdded(uids); });
        }
        FinishChange();
    }
    // Queued after the add is, so no result can be reported before it.
    SubmitRequests(requests);
    m_events.Deliver();
}

void TranscoderModel::EditItem(const std::string& uid, EditRule rule, const std::function<bool(Item&)>& edit,
                               bool presetChanged)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item* item = FindItem(uid);
        if (!item)
            return;
        const bool refused =
            rule == EDIT_UNLESS_CONVERTING && item->status == ITranscoderDataItemInfo::STATUS_CONVERTING;
        if (!refused && edit(*item) && presetChanged)
            m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemPresetChanged(uid); });
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}
