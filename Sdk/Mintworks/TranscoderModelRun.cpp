/*
 * Drives the item model through a conversion run. PlanRun lists what to convert, the Take methods
 * mark an item as converting and hand out snapshots of it, and the Report methods record progress
 * and the outcome. Each change is made under m_mutex together with the posting of its events,
 * which are delivered once the lock is released. The preset is fixed when an item is taken and
 * dropped when its conversion ends.
 */
#include "Sdk/Mintworks/TranscoderModel.h"

#include <algorithm>
#include <mutex>

#include <boost/filesystem/path.hpp>
#include <glog/logging.h>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/ConcurrencyRule.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/OutputFile.h"
#include "Sdk/Mintworks/OutputNaming.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::MediaSourceInfo;

namespace {

std::string FolderOf(const std::string& path)
{
    return boost::filesystem::path(path).parent_path().string();
}

// Sorting comes first because std::unique drops only adjacent duplicates: b, a, b becomes a, b, b
// and then a, b.
void SortUnique(std::vector<std::string>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Lossless mode and accelerations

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
        // The joined item's uid is accepted as well. An unknown uid changes nothing and posts no
        // event.
        Item* item = FindRunItem(uid);
        if (!item)
            return;
        (lastUsed ? item->lastUsedAcceleration : item->acceleration) = capabilities;
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}

// ---------------------------------------------------------------------------------------------------------------
// The run's side

void TranscoderModel::SetTranscodingRun(ITranscodingRun* run)
{
    // Only the raw pointer is stored; the model does not take ownership of the run.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_run = run;
}

TranscodingRunPlan TranscoderModel::PlanRun() const
{
    // One lock covers the whole plan, so its items, files and folders describe the same moment.
    std::lock_guard<std::mutex> lock(m_mutex);
    TranscodingRunPlan plan;
    plan.join = m_joinMode;
    plan.joinedUid = m_joinedUid;
    // The joined item's files are its members'.
    for (const Item& item : m_items) {
        const TranscoderDataItemInfo info = Snapshot(item);
        const std::vector<std::string> files = GetTranscoderDataItemFiles(info);
        // Every item's files are listed, checked or not, while plan.items takes only the checked
        // ones that can be converted.
        plan.userFiles.insert(plan.userFiles.end(), files.begin(), files.end());
        // A join's members need no preset of their own: the joined output is made with the general one.
        if (item.selected && IsSelectable(item) && (m_joinMode || EffectivePreset(item))) {
            plan.items.push_back({item.uid, ConvertedDuration(info), ConcurrencyRule::EncodedPixels(info)});
            if (!m_joinMode)
                plan.destinationFolders.push_back(FolderOf(info.GetDestinationFilePath()));
        }
    }
    // Without a preset for the joined output there is nothing to make, so the plan has no items,
    // but userFiles stays filled.
    if (m_joinMode && !EffectivePreset(m_joined))
        plan.items.clear();
    // A join writes one output, so it adds one folder in place of one for each member.
    if (m_joinMode && !plan.items.empty())
        plan.destinationFolders.push_back(FolderOf(Snapshot(m_joined).GetDestinationFilePath()));
    // Items often share folders: two outputs in /out give a single /out in the plan.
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
        // The values are captured by copy, because another thread may deliver the event after this
        // method has returned.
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
        // An item is refused until its analysis has supplied metadata, and while it is already
        // converting, so it cannot be taken twice at once. On refusal the caller's snapshot is
        // left untouched.
        if (!item || !item->metadata || !IsSelectable(*item) ||
            item->status == ITranscoderDataItemInfo::STATUS_CONVERTING)
            return false;
        // Fixes the preset for this conversion; the Report methods that end the conversion reset
        // it.
        item->conversionPreset = EffectivePreset(*item);
        item->status = ITranscoderDataItemInfo::STATUS_CONVERTING;
        // Progress, error and output path from an earlier attempt are wiped, so they do not show
        // up in the new one.
        item->progress = Ordane::Progress();
        item->error = Ordane::Proc::ProcessingError();
        item->convertedPath.clear();
        // Made after the status has changed: for a converted item DestinationPath would otherwise
        // return the earlier output's path.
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
        // Refused outside join mode or while a join is already converting; the output arguments
        // are then left as they were.
        if (!m_joinMode || m_joined.status == ITranscoderDataItemInfo::STATUS_CONVERTING)
            return false;
        members.clear();
        // Members come in the model's order, not in that of memberUids, and those no longer
        // checked are dropped. The return value does not tell whether any member matched.
        for (const Item& item : m_items) {
            if (item.selected && IsSelectable(item) && item.status != ITranscoderDataItemInfo::STATUS_CONVERTING &&
                std::find(memberUids.begin(), memberUids.end(), item.uid) != memberUids.end())
                members.push_back(Snapshot(item));
        }
        // The joined output uses the general preset, whatever presets its members have. Only the
        // joined item becomes converting; its members keep their own status.
        m_joined.conversionPreset = m_generalPreset;
        m_joined.status = ITranscoderDataItemInfo::STATUS_CONVERTING;
        m_joined.progress = Ordane::Progress();
        m_joined.error = Ordane::Proc::ProcessingError();
        m_joined.convertedPath.clear();
        // JoinedSnapshot starts from a copy of m_joined, so the resets above must come first.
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
        // A late report for an item that has ended, or whose uid is no longer found, is dropped
        // without an event. The other item reports below keep the same rule.
        if (!item || item->status != ITranscoderDataItemInfo::STATUS_CONVERTING)
            return;
        item->progress = progress;
        // The event carries its own copy, so handlers get the value of this report even if the
        // item's progress has moved on by then.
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
        // The total is not stored in the model; it exists only in the event.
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
        // Set outright, since the last progress report may have stopped short of the end.
        item->progress.percent = 100;
        item->progress.remaining = 0;
        // With the status CONVERTED, this makes DestinationPath return the real output even if the
        // naming or folder settings change later.
        item->convertedPath = outputPath;
        item->conversionPreset.reset();
        PostItemChanged(uid);
        // Posted after the item's change, so handlers hear of the new state before the completion.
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
        // The error and the acceleration used reach callers through Snapshot. Progress is left at
        // its last reported value until the item is taken again.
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
        // A stopped item is neither converted nor failed: it returns to READY with its progress
        // reset.
        item->status = ITranscoderDataItemInfo::STATUS_READY;
        item->progress = Ordane::Progress();
        item->conversionPreset.reset();
        m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnTranscodingTaskAborted(uid); });
        FinishChange();
    }
    m_events.Deliver();
}

// ---------------------------------------------------------------------------------------------------------------
// Helpers, m_mutex held

TranscoderModel::Item* TranscoderModel::FindRunItem(const std::string& uid)
{
    // The joined item is a separate member, not an element of m_items. The pointer returned may be
    // used only while m_mutex is held.
    return uid == m_joinedUid ? &m_joined : FindItem(uid);
}

std::string TranscoderModel::DestinationPath(const Item& item) const
{
    // A finished item keeps the path it was really written to; for the others the path is worked
    // out afresh from the current settings.
    if (item.status == ITranscoderDataItemInfo::STATUS_CONVERTED && !item.convertedPath.empty())
        return item.convertedPath;
    // The source's folder wins when m_sameAsSource is set, then the item's own directory, then the
    // general one. With the flag off, an item set to /b under a general /a goes to /b.
    const std::string folder = m_sameAsSource ? SourceFolder(item.sourcePath, item.isDvd)
                               : item.destinationDirectory.empty() ? m_destinationDirectory
                                                                   : item.destinationDirectory;
    const std::string stem = item.outputStem.empty() ? item.title : item.outputStem;
    const std::string extension = ExtensionOf(EffectivePreset(item));
    const std::size_t limit = OutputFile::NameLimit(folder);
    const std::string path = IntendedOutputPath(folder, stem, extension, item.sourcePath, limit);
    // An empty extension adds no dot.
    const std::string whole = extension.empty() ? stem : stem + "." + extension;
    // Snapshots ask for this path again and again, so the shortening is logged once for each path:
    // insert reports true only the first time. With a limit of 255, a stem of 300 bytes and the
    // extension mp4 make 304 bytes, which is logged.
    if (whole.size() > limit && m_fittedPaths.insert(path).second)
        LOG(INFO) << "The output name [" << whole << "] of the item [" << item.title << "] is shortened to [" << path
                  << "] to fit the folder's limit of " << limit << " bytes";
    return path;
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
    // Given in the order effective, individual, general, so a caller can tell which preset applies
    // and where it may come from.
    info.SetPresets(EffectivePreset(item), item.individualPreset, m_generalPreset);
    info.SetStreams(item.streams[VIDEO], item.streams[AUDIO], item.streams[SUBTITLES]);
    info.SetEnabledStreams(item.enabled[VIDEO], item.enabled[AUDIO], item.enabled[SUBTITLES]);
    info.SetVideoEffectList(item.videoEffects);
    info.SetGlobalEffectList(item.globalEffects);
    info.SetCaptionsSettings(item.captions);
    info.SetWatermarkStream(item.watermark);
    // A checked item that cannot be selected at present is reported as unselected, while its own
    // flag is kept.
    info.SetSelected(item.selected && IsSelectable(item));
    info.SetTranscodingAccelerationCapabilities(item.acceleration);
    info.SetLastUsedTranscodingAccelerationCapabilities(item.lastUsedAcceleration);
    info.SetProcessingError(item.error);
    return info;
}

const TranscoderModel::Item* TranscoderModel::FirstCheckedItem() const
{
    // First in the model's order. The pointer leads into m_items and holds only until that list
    // changes or the lock is released.
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [this](const Item& item) { return item.selected && IsSelectable(item); });
    return found == m_items.end() ? nullptr : &*found;
}

TranscoderDataItemInfo TranscoderModel::JoinedSnapshot() const
{
    const Item* first = FirstCheckedItem();
    // Works on a copy, so the borrowed values never reach m_joined itself. The first checked item
    // lends its source, destination directory and streams; with none checked, m_joined's own
    // values stand.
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
                // An unknown duration adds nothing, though the file's size still counts: 60 s,
                // unknown and 30 s give 90 s and the size of all three.
                if (item.metadata->GetDuration() != Ordane::avTimeNone)
                    duration += item.metadata->GetDuration();
                size += item.metadata->GetFileSize();
            }
        }
        if (first->metadata) {
            // The joined metadata is the first item's with the two totals put in, built as a new
            // object. If the first item has no metadata, m_joined's own is kept.
            Property tree = first->metadata->GetProperty();
            tree.SetChildT(MediaSourceInfo::DURATION, static_cast<long long>(duration));
            tree.SetChildT(MediaSourceInfo::FILE_SIZE, size);
            joined.metadata = MediaSourceInfo::CreateFromProperty(tree);
        }
    }
    // The chosen stem comes first, then the first checked item's title, and an empty title when
    // nothing is checked.
    joined.title = m_joinedStem.empty() ? (first ? first->title : std::string()) : m_joinedStem;
    joined.outputStem = joined.title;
    // The first item's source path must still be in place here, because DestinationPath uses it to
    // work out the output's folder and name. It is blanked only afterwards.
    TranscoderDataItemInfo info = Snapshot(joined);
    // The joined output has no source of its own.
    info.SetSourcePath(std::string());
    // Snapshot judged the joined item by its own selectability; what counts is whether any member
    // is checked.
    info.SetSelected(joined.selected);
    return info;
}
