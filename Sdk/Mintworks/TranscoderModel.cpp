/*
 * Keeps the list of items to convert and tells its handlers about changes. A change locks m_mutex,
 * edits the items, posts the events, lets FinishChange add a status event if needed, unlocks and
 * then calls Deliver, so handlers run without the lock and may call the model back. Readers get
 * copies made under the lock. Work for the analyser is entered in m_requests under the lock and
 * submitted after it is released. In join mode one more item, known by m_joinedUid and kept
 * outside m_items, stands for the joined output.
 */
#include "Sdk/Mintworks/TranscoderModel.h"

#include <algorithm>
#include <utility>

#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Uuid.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/OutputNaming.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"

using Ordane::Core::Property;
using Ordane::Frontdoor::ConstStreamInfoList;

namespace {

// Streams match by object or by a non-empty id. Two different objects with empty ids are different
// streams, and null matches nothing, not even null.
bool IsSameStream(const TranscoderModel::StreamPtr& a, const TranscoderModel::StreamPtr& b)
{
    return a && b && (a == b || (!a->GetId().empty() && a->GetId() == b->GetId()));
}

} // namespace

// The joined item's uid is made once, so it stays the same however often join mode is switched on
// and off.
TranscoderModel::TranscoderModel() : m_joinedUid(Ordane::Core::GenerateStringUuid())
{
    m_joined.uid = m_joinedUid;
    m_joined.status = ITranscoderDataItemInfo::STATUS_READY;
}

TranscoderModel::~TranscoderModel()
{
    // The analyser and the keys are taken out under the lock but used after it: DetachObserver
    // waits for a running report, which could not finish if it needed a mutex held here.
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
        // NewItem and EffectivePreset read m_generalPreset, hence the lock, although the item is
        // not in the list yet.
        std::lock_guard<std::mutex> lock(m_mutex);
        item = NewItem(path, destinationDirectory, preset, videoEffects, globalEffects);
        const std::string extension = ExtensionOf(EffectivePreset(item));
        // A name that does not suit the preset's extension is dropped without an error, and the
        // item is added all the same with the stem that NewItem left.
        if (IsValidOutputFileName(outputFileName, extension))
            item.outputStem = OutputStem(outputFileName, extension);
    }
    const std::string uid = item.uid;
    Request request;
    request.path = path;
    request.uid = uid;
    // The request's key is the item's own uid, since an item has one request for its media. Added
    // subtitles get keys of their own.
    AppendItems({item}, {{uid, request}});
    return uid;
}

// The items are added in one step and announced together. A path given twice makes two items with
// different uids, and an empty list of paths adds nothing and posts no event. The uids come back
// in the order of the paths.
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

// Adds nothing to the list here. The item is prepared in full and travels inside the request, so
// no handler hears of it and GetItem does not know its uid yet. The failure callback travels with
// it.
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

// Appends a copy of each known item and skips unknown uids. Check mark, presets, effects and
// streams carry over, while the traces of a conversion are cleared, so a copy of a converting item
// starts afresh.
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
            // EffectivePreset puts this preset before the others, so a copy that kept it would be
            // tied to the original's conversion.
            copy.conversionPreset.reset();
            copy.convertedPath.clear();
            if (copy.metadata) {
                // Metadata means that the analysis is done, so the copy is ready whatever became
                // of the original, be it converting or failed in conversion.
                copy.status = ITranscoderDataItemInfo::STATUS_READY;
            } else if (copy.status == ITranscoderDataItemInfo::STATUS_ANALYZING) {
                // The original's request is bound to the original's uid, so the copy needs one of
                // its own or it would wait for ever. A copy without metadata in another status,
                // such as STATUS_OPEN_FAILED, keeps that status and is not analysed again.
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

// Removes the item, stopping its conversion first if one runs, and withdraws its waiting requests.
// An unknown uid does nothing and posts nothing.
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
        // The list may have changed while the lock was released, which makes the old iterator
        // invalid, so the item is looked up again. If another caller has removed it meanwhile,
        // that call has reported it.
        found = position();
        if (found == m_items.end())
            return;
    }
    m_items.erase(found);
    std::vector<std::string> dropped;
    // One item can have several requests, for its media and for added subtitles, so the whole map
    // is searched. Erasing yields the next position, which is why only the other branch steps
    // forward.
    for (auto request = m_requests.begin(); request != m_requests.end();) {
        if (request->second.kind != REQUEST_DVD && request->second.uid == uid) {
            dropped.push_back(request->first);
            request = m_requests.erase(request);
        } else {
            ++request;
        }
    }
    // The copied pointer keeps the analyser alive for the calls made after the lock is released.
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
    // The last first: erasing the first of a thousand items moves all the others, every time.
    const std::vector<std::string> uids = GetItemUids();
    for (auto uid = uids.rbegin(); uid != uids.rend(); ++uid)
        RemoveItem(*uid);
}

// Puts the named items first, in the order given, and the others after them in their old order: A,
// B, C, D with C, A becomes C, A, B, D. Unknown and repeated uids are skipped, so no item is lost
// or doubled. No event is posted.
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
            // Erased at once, so a repeated uid cannot find the emptied item and the last loop
            // meets just those that were not named.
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
    // A check mark may change during a conversion, hence EDIT_ALWAYS. It is stored even for an
    // item that cannot be selected yet, and the counts leave such an item out.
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
            // Items that cannot be selected keep their mark, and those that already have the
            // wanted one cause no event.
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
    // The mark is read and flipped under one lock, so two toggles at the same time cancel out
    // instead of losing one.
    EditItem(uid, EDIT_ALWAYS, [](Item& item) {
        item.selected = !item.selected;
        return true;
    });
}

std::size_t TranscoderModel::GetSelectedItemCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_items.begin(), m_items.end(), [this](const Item& item) {
        // The mark alone is not enough: with two items checked, one of which failed to open, the
        // count is 1.
        return item.selected && IsSelectable(item);
    }));
}

std::size_t TranscoderModel::GetSelectableItemCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(
        std::count_if(m_items.begin(), m_items.end(), [this](const Item& item) { return IsSelectable(item); }));
}

// ---------------------------------------------------------------------------------------------------------------
// Reading

TranscoderDataItemInfo TranscoderModel::GetItem(const std::string& uid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Outside join mode the joined uid is treated as unknown, and an unknown uid gives an empty
    // snapshot instead of an error.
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

// The joined item lasts as long as its checked, selectable parts together: items of 60 and 30
// seconds with the second unchecked give 60 seconds. An unknown uid gives 0.
Ordane::avTime TranscoderModel::GetMediaDuration(const std::string& uid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // What the output lasts, each cut applied, as the size estimates need it.
    const auto converted = [](const Item& item) {
        return ConvertedDuration(item.metadata ? item.metadata->GetDuration() : Ordane::avTimeNone, item.globalEffects);
    };
    if (m_joinMode && uid == m_joinedUid) {
        Ordane::avTime duration = 0;
        for (const Item& item : m_items) {
            if (item.selected && IsSelectable(item))
                duration += converted(item);
        }
        return duration;
    }
    const Item* item = FindItem(uid);
    return item ? converted(*item) : 0;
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
        // Setting the mode it already has posts nothing.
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
            // A converting item keeps the directory it was started with.
            if (item.status != ITranscoderDataItemInfo::STATUS_CONVERTING)
                item.destinationDirectory = path;
        }
    }
    // Called after the block because it locks m_mutex itself, and a std::mutex must not be locked
    // twice by one thread.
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

// Takes a new name for an item or, in join mode, for the joined output. A refused name is still
// followed by a change event, so a view that shows the typed text reads the old name back.
void TranscoderModel::SetDestinationFileNameForItem(const std::string& uid, const std::string& fileName)
{
    if (uid == m_joinedUid) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_joinMode)
                return;
            const std::string extension = ExtensionOf(m_generalPreset);
            // The joined output has no status of its own to check, so a running conversion as a
            // whole blocks its renaming.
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

// Stores no path. It announces every item as changed, so that listeners read the destinations
// again.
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
        // The effective presets are noted before the switch and compared by pointer after it, so
        // just the items that follow the general preset are reported. If A has its own preset and
        // B none, only B is. The lock is held throughout, which keeps the indices matched.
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

// A null preset has the effect of a reset, since EffectivePreset then falls through to the next
// one. The preset event is posted even if the same preset is set again.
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
    // The stream is looked up among the item's own before anything is cleared, so an unknown or
    // null stream leaves the enabled ones intact, even when exclusive is set.
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&](Item& item) {
        const ConstStreamInfoList& all = item.streams[kind];
        const auto known = std::find_if(all.begin(), all.end(),
                                        [&stream](const StreamPtr& each) { return IsSameStream(each, stream); });
        if (known == all.end())
            return false;
        ConstStreamInfoList& enabled = item.enabled[kind];
        if (exclusive)
            enabled.clear();
        // Enabling a stream twice keeps one entry at its first place. With a and b enabled, adding
        // a changes nothing, while c with exclusive set leaves c alone. The item's own stream
        // object is stored, not the caller's, which may just share its id.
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
    // Exclusive, so through this call an item has at most one enabled subtitle stream.
    EnableStream(uid, SUBTITLES, stream, true);
}

void TranscoderModel::DisableSubtitlesForItem(const std::string& uid)
{
    ClearStreams(uid, SUBTITLES);
}

void TranscoderModel::AddExternalSubtitlesForItem(const std::string& uid,
                                                  const boost::container::vector<std::string>& paths)
{
    // Filled inside the edit, where m_mutex is held, and submitted after EditItem has released it.
    // If the item is unknown or converting, the edit does not run and the list stays empty.
    std::vector<std::pair<std::string, Request>> requests;
    EditItem(uid, EDIT_UNLESS_CONVERTING, [&](Item& item) {
        for (const std::string& path : paths) {
            const bool held = std::any_of(item.streams[SUBTITLES].begin(), item.streams[SUBTITLES].end(),
                                          [&path](const StreamPtr& stream) {
                                              return Ordane::Frontdoor::GetSourceFilePath(stream) == path;
                                          });
            // A path is skipped if the item already has a stream from it, or if a request for it
            // is waiting, from an earlier call or from this one. The same path given twice thus
            // makes one request.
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
            // A fresh key, because the item's uid is the key of its media request and several
            // subtitle files may wait at once.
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
        // Passes on whether an effect was found. Either way EditItem announces the item as
        // changed.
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

void TranscoderModel::SetStatusForPath(const std::string& sourcePath, ITranscoderDataItemInfo::Statuses status)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Item& item : m_items) {
            // Several items can share a source, duplicates for instance, and each gets the status.
            // Unlike SetStatusForItem, this also applies to a converting item.
            if (item.sourcePath == sourcePath) {
                item.status = status;
                PostItemChanged(item.uid);
            }
        }
        FinishChange();
    }
    m_events.Deliver();
}

void TranscoderModel::SetStatusForItem(const std::string& uid, ITranscoderDataItemInfo::Statuses status)
{
    EditItem(uid, EDIT_UNLESS_CONVERTING, [status](Item& item) {
        item.status = status;
        return true;
    });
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
    // Shares the search with the other overload. The cast is harmless because the search writes
    // nothing and the result is const again.
    return const_cast<TranscoderModel*>(this)->FindItem(uid);
}

// Builds an item with a fresh uid without adding it to the list. The caller holds m_mutex, as
// m_generalPreset is read.
TranscoderModel::Item TranscoderModel::NewItem(const std::string& path, const std::string& destinationDirectory,
                                               const PresetPtr& preset, const PropertyList& videoEffects,
                                               const PropertyList& globalEffects) const
{
    Item item;
    item.uid = Ordane::Core::GenerateStringUuid();
    item.sourcePath = path;
    item.title = ItemTitle(path, false);
    item.destinationDirectory = destinationDirectory;
    // An item added with the general preset records none of its own, so it follows later changes.
    // If the general preset goes from P to Q, an item added with P then uses Q, while one added
    // with R keeps R.
    if (preset != m_generalPreset)
        item.individualPreset = preset;
    item.videoEffects = videoEffects;
    item.globalEffects = globalEffects;
    return item;
}

// The most specific preset wins: that of a conversion, then the customized, the individual and
// last the general one. The result is null if none is set.
TranscoderModel::PresetPtr TranscoderModel::EffectivePreset(const Item& item) const
{
    if (item.conversionPreset)
        return item.conversionPreset;
    if (item.customizedPreset)
        return item.customizedPreset;
    return item.individualPreset ? item.individualPreset : m_generalPreset;
}

// The same test as CanBeSelectedForTranscoding, made on the stored item so that no snapshot is
// needed. Change the two together, or the counts will disagree with what callers work out.
bool TranscoderModel::IsSelectable(const Item& item) const
{
    return item.metadata && (!item.streams[VIDEO].empty() || !item.streams[AUDIO].empty()) &&
           IsSelectableStatus(item.status);
}

// The result is a set of flags joined by OR. A list whose one item is still being analysed gives
// HasItems alone, and HasGoodMedia joins it once an item is selectable.
unsigned int TranscoderModel::ComputeStatus() const
{
    unsigned int status = m_items.empty() ? 0 : HasItems;
    if (std::any_of(m_items.begin(), m_items.end(), [this](const Item& item) { return IsSelectable(item); }))
        status |= HasGoodMedia;
    if (m_transcoding)
        status |= Transcoding;
    return status;
}

void TranscoderModel::PostItemChanged(const std::string& uid)
{
    // The uid is captured by value, because the event is delivered later, when the item may be
    // gone.
    m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemChanged(uid); });
}

// Call it after the last edit and before unlocking. It posts a status event just when the flags
// differ from those last reported: removing the only item brings one, adding a second item that is
// still being analysed brings none.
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

void TranscoderModel::AppendItems(std::vector<Item> items, const std::vector<std::pair<std::string, Request>>& requests)
{
    // Without items there is nothing to announce, and the requests are not submitted either.
    if (items.empty())
        return;
    std::vector<std::string> uids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Item& item : items) {
            uids.push_back(item.uid);
            m_items.push_back(std::move(item));
        }
        // Entered under the same lock as the items, so nobody sees a new item without its request,
        // and RemoveItem can withdraw it from the start.
        for (const auto& request : requests)
            m_requests[request.first] = request.second;
        // The number of items picks the event, not the method called: AddListItems with one path
        // is reported by OnItemAdded.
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

// The common path of edits to one item. The edit runs with m_mutex held, so it must not call a
// public method that locks. It returns whether it changed something, which matters for the preset
// event alone. An unknown uid returns at once with no event.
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
        // The order matters: a refused edit is not run at all, and the preset event goes out
        // before the change event.
        if (!refused && edit(*item) && presetChanged)
            m_events.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemPresetChanged(uid); });
        // Posted even if the edit was refused or did nothing, so that a control which already
        // shows the new value goes back to the real one.
        PostItemChanged(uid);
        FinishChange();
    }
    m_events.Deliver();
}

std::string TranscoderModel::ExtensionOf(const PresetPtr& preset)
{
    // Without a preset the extension is empty, and the name checks then run against an empty
    // extension.
    return preset ? preset->GetExtension() : std::string();
}
