#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <boost/container/vector.hpp>
#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/IMediaInfoExtractorQueueEvent.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Mintworks/IMediaAnalyser.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"
#include "Sdk/Mintworks/ITranscodingRun.h"
#include "Sdk/Mintworks/OutputNaming.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModelEventQueue.h"
#include "Sdk/Mintworks/TranscodingRunPlan.h"

// The conversion list: items in list order, each analysed by the analyser, edited by the user and converted by the
// run; every change reported to the event handlers.
//
// Threads and locks:
// - The list operations and setters are called on the GUI thread; analysis results arrive on the analyser's
//   threads (OnMediaInfoExtracted), the run's reports on its worker through TranscoderModelRunHost. Getters may be
//   called on any thread.
// - m_mutex guards every member declared after it. It is never held while a handler, the analyser, the run or a
//   DVD failure callback is called.
// - A change posts its events to the event queue under m_mutex, so they are queued in the order the changes
//   happened, and the caller then delivers the queue with no lock held (TranscoderModelEventQueue: one delivery at
//   a time, in queue order; a call made while another delivery runs leaves its events to that delivery, so its
//   events are reported during or after the call; no call reaches a handler once UnregisterEventHandler returns;
//   an exception from a handler is caught and logged, and the other handlers are still called).
// - The destructor detaches from the analyser first, which waits for a report in progress; the run must be ended
//   (TranscoderModelRunHost::SetTranscodingRun(nullptr)) before.
class TranscoderModel : public Ordane::Frontdoor::IMediaInfoExtractorQueueEvent {
public:
    // The preview picture that analysis makes of each item (SetPreviewParams).
    struct PreviewParams {
        int width = 0;
        int height = 0;
        int percent = 0;
        long long limitMs = 0;
    };

    // Bits of GetStatus().
    enum StatusFlags { HasItems = 0x01, HasGoodMedia = 0x04, Transcoding = 0x10 };

    typedef std::vector<Ordane::Core::Property> PropertyList;
    typedef boost::intrusive_ptr<const Ordane::Conf::IPreset> PresetPtr;
    typedef boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> StreamPtr;
    // Called with the folder when a DVD cannot be opened, on an analyser thread.
    typedef boost::function<void(const std::string&)> DVDFailureCallback;

    // An output file name, its extension included, may be at most this many bytes.
    static constexpr std::size_t MAX_FILE_NAME_LENGTH = MAX_OUTPUT_FILE_NAME_LENGTH;

    // List editing (TranscoderModel.cpp)
    TranscoderModel();
    ~TranscoderModel() override;
    TranscoderModel(const TranscoderModel&) = delete;
    TranscoderModel& operator=(const TranscoderModel&) = delete;

    void RegisterEventHandler(ITranscoderModelEvent* handler);
    void UnregisterEventHandler(ITranscoderModelEvent* handler);

    // --- The list ---
    // The item's preset is its individual one when it differs from the general preset; null follows the general
    // one. An empty destination folder takes the model's; the video and global effects are the item's first ones.
    // Answers the new uid.
    std::string AddItem(const std::string& path, const std::string& destinationDirectory,
                        const std::string& outputFileName, const PresetPtr& preset, const PropertyList& videoEffects,
                        const PropertyList& globalEffects);
    std::vector<std::string> AddListItems(const std::vector<std::string>& paths,
                                          const std::string& destinationDirectory, const PresetPtr& preset,
                                          const PropertyList& videoEffects, const PropertyList& globalEffects);
    // The DVD's main title becomes one item once it has been analysed; a folder that cannot be opened as a DVD is
    // handed to onFailure instead (never after the model is destroyed).
    void AddDVD(const std::string& folder, const std::string& destinationDirectory, const PresetPtr& preset,
                const DVDFailureCallback& onFailure, const PropertyList& videoEffects,
                const PropertyList& globalEffects);
    // Copies of the known items, appended in the order given.
    void DuplicateItems(const std::vector<std::string>& uids);
    // A converting item is stopped first.
    void RemoveItem(const std::string& uid);
    void RemoveAllItems();
    // The list in this order; unknown uids are skipped, and items missing from the order keep theirs at the end.
    void ReorderItems(const std::vector<std::string>& uids);

    // --- Check marks ---
    void SelectItem(const std::string& uid, bool selected);
    // Every item that can be checked.
    void SelectAllItems(bool selected);
    void ToggleItemSelection(const std::string& uid);
    // Checked items that can be converted.
    std::size_t GetSelectedItemCount() const;
    // Items that can be converted, checked or not.
    std::size_t GetSelectableItemCount() const;

    // --- Reading ---
    // An empty snapshot (empty uid) for an unknown uid; the joined item in join mode.
    TranscoderDataItemInfo GetItem(const std::string& uid) const;
    std::vector<std::string> GetItemUids() const;
    std::size_t GetItemCount() const;
    // Microseconds the output lasts: the part the item's cut keeps; 0 while unknown. The joined item's is the sum of
    // its checked members'.
    Ordane::avTime GetMediaDuration(const std::string& uid) const;
    unsigned int GetStatus() const;

    // --- Join mode: the checked items are converted into one file ---
    bool IsJoinModeEnabled() const;
    void SetJoinModeEnabled(bool enabled);
    // The joined item: named after its first checked member until it is given a name of its own.
    const std::string& GetJoinedItemUid() const { return m_joinedUid; }

    // --- Destinations ---
    std::string GetDestinationDirectoryPath() const;
    // Every item's destination folder. An output path that would be the source's own is shown numbered, as the
    // run's output file names it (IntendedOutputPath).
    void SetDestinationDirectoryPath(const std::string& path);
    bool IsDestinationTheSameAsSource() const;
    void SetDestinationTheSameAsSource(bool sameAsSource);
    // The output file name (the preset's extension is added when it lacks it). Refused, keeping the old name, for
    // "", ".", "..", a name with "/" or NUL, or one longer than MAX_FILE_NAME_LENGTH with its extension.
    void SetDestinationFileNameForItem(const std::string& uid, const std::string& fileName);
    // Reports every item changed, so that output paths are read again.
    void UpdateDestFilePathForItems();

    // --- Presets ---
    // The preset of the items without one of their own; null is accepted.
    void UpdateGeneralPreset(const PresetPtr& preset);
    // A customized copy (the output size) that the item is converted with until it is reset.
    void UpdateCustomizedPresetForItem(const std::string& uid, const PresetPtr& preset);
    void ResetCustomizedPresetForItem(const std::string& uid);

    // --- Streams: a stream is one of the item's snapshot lists of its kind ---
    // exclusive: the stream becomes the only enabled one of its kind; otherwise it is added to them.
    void EnableVideoStreamForItem(const std::string& uid, const StreamPtr& stream, bool exclusive);
    void EnableAudioStreamForItem(const std::string& uid, const StreamPtr& stream, bool exclusive);
    void DisableAllVideoStreamsForItem(const std::string& uid);
    void DisableAllAudioStreamsForItem(const std::string& uid);
    void SetSubtitlesStreamForItem(const std::string& uid, const StreamPtr& stream);
    void DisableSubtitlesForItem(const std::string& uid);
    // Analyses the subtitle files and appends their streams to the item's subtitle list; a file the item holds or
    // is analysing already is skipped.
    void AddExternalSubtitlesForItem(const std::string& uid, const boost::container::vector<std::string>& paths);

    // --- Effects, stored as given ---
    void AddVideoEffectForItem(const std::string& uid, const Ordane::Core::Property& effect);
    void RemoveAllVideoEffectsFromItem(const std::string& uid);
    void AddGlobalEffectForItem(const std::string& uid, const Ordane::Core::Property& effect);
    // Replaces the entry of the same class id (appends it when there is none).
    void UpdateGlobalEffectForItem(const std::string& uid, const Ordane::Core::Property& effect);
    void RemoveGlobalEffectFromItem(const std::string& uid, const std::string& classId);
    void SetCaptionsSettingsForItem(const std::string& uid, const Ordane::Core::Property& settings);
    // Null removes the watermark picture.
    void SetWatermarkStream(const std::string& uid, const StreamPtr& stream);

    // --- Other ---
    // Reports the item changed, so that callers read what the model really holds.
    void NotifyChangesRejected(const std::string& uid);
    // Every item of that source path.
    void SetStatusForPath(const std::string& sourcePath, ITranscoderDataItemInfo::Statuses status);
    // The one item of that uid, unless it is converting: a late report of an earlier run must not overwrite it.
    void SetStatusForItem(const std::string& uid, ITranscoderDataItemInfo::Statuses status);

    // The run's side (TranscoderModelRun.cpp)
    void SetLosslessConversionEnabled(bool enabled);
    bool IsLosslessConversionEnabled() const;
    // lastUsed: the kind a conversion used (the error texts read it; the run reports it through its host);
    // otherwise the item's capability. Also for the joined item.
    void SetTranscodingAccelerationCapabilitiesForItem(
        const std::string& uid, ITranscoderDataItemInfo::TranscodingAccelerationCapabilities capabilities,
        bool lastUsed);

    // Analysis intake (TranscoderModelAnalysis.cpp)
    // The analyser of new items; items added before it is set are analysed once it is. A previous analyser is
    // detached (its results no longer count).
    void SetAnalyser(const std::shared_ptr<IMediaAnalyser>& analyser);
    void RaiseExtractionPriority(const std::string& uid);
    // The preview picture analysis makes of new items: its size, at percent of the duration, no later than limit.
    void SetPreviewParams(int width, int height, int percent, long long limitMs);
    PreviewParams GetPreviewParams() const;
    // The analyser's report (IMediaInfoExtractorQueueEvent).
    void OnMediaInfoExtracted(const std::string& key, const Ordane::Frontdoor::ExtractionResult& result) override;

private:
    struct Item {
        std::string uid;
        std::string sourcePath;
        std::string title;
        bool isDvd = false;
        ITranscoderDataItemInfo::Statuses status = ITranscoderDataItemInfo::STATUS_ANALYZING;
        Ordane::Progress progress;
        boost::intrusive_ptr<const Ordane::Frontdoor::MediaSourceInfo> metadata;
        std::string destinationDirectory;
        std::string outputStem;  // the user's output name without the extension; empty: the title
        std::string convertedPath;  // the name the run gave the output (OutputFile); shown once CONVERTED
        PresetPtr individualPreset;
        PresetPtr customizedPreset;
        PresetPtr conversionPreset;  // kept while CONVERTING
        Ordane::Frontdoor::ConstStreamInfoList streams[3];
        Ordane::Frontdoor::ConstStreamInfoList enabled[3];
        PropertyList videoEffects;
        PropertyList globalEffects;
        Ordane::Core::Property captions{""};
        StreamPtr watermark;
        bool selected = true;  // new items are checked for conversion
        ITranscoderDataItemInfo::TranscodingAccelerationCapabilities acceleration =
            ITranscoderDataItemInfo::ACCELERATION_NONE;
        ITranscoderDataItemInfo::TranscodingAccelerationCapabilities lastUsedAcceleration =
            ITranscoderDataItemInfo::ACCELERATION_NONE;
        Ordane::Proc::ProcessingError error;
    };
    enum StreamKind { VIDEO = 0, AUDIO = 1, SUBTITLES = 2 };
    enum RequestKind { REQUEST_ITEM, REQUEST_SUBTITLES, REQUEST_DVD };
    // An analysis asked for, by its key.
    struct Request {
        RequestKind kind = REQUEST_ITEM;
        std::string path;
        std::string uid;    // the item it is for; a DVD's future uid
        Item dvd;           // REQUEST_DVD: the item to add once the DVD opens
        DVDFailureCallback onFailure;
    };
    enum EditRule { EDIT_ALWAYS, EDIT_UNLESS_CONVERTING };

    // List editing (TranscoderModel.cpp), with the helpers that all three files use.
    // m_mutex held for these.
    Item* FindItem(const std::string& uid);
    const Item* FindItem(const std::string& uid) const;
    Item NewItem(const std::string& path, const std::string& destinationDirectory, const PresetPtr& preset,
                 const PropertyList& videoEffects, const PropertyList& globalEffects) const;
    PresetPtr EffectivePreset(const Item& item) const;
    bool IsSelectable(const Item& item) const;
    unsigned int ComputeStatus() const;
    void PostItemChanged(const std::string& uid);
    // Queues OnModelStatusChanged when the status word changed.
    void FinishChange();
    // No lock held for these.
    void AppendItems(std::vector<Item> items, const std::vector<std::pair<std::string, Request>>& requests);
    // Finds the item and, unless the rule refuses it, applies the edit; the item is reported changed either way,
    // and its preset changed when presetChanged and the edit answered true.
    void EditItem(const std::string& uid, EditRule rule, const std::function<bool(Item&)>& edit,
                  bool presetChanged = false);
    void EnableStream(const std::string& uid, StreamKind kind, const StreamPtr& stream, bool exclusive);
    void ClearStreams(const std::string& uid, StreamKind kind);
    // Empty for a null preset.
    static std::string ExtensionOf(const PresetPtr& preset);

    // The run's side (TranscoderModelRun.cpp), reached through the host that the Transcoder hands to its run
    // (ITranscodingRunHost.h tells each call), so that no caller of the list can report a run's progress or result.
    friend class TranscoderModelRunHost;
    void SetTranscodingRun(ITranscodingRun* run);
    TranscodingRunPlan PlanRun() const;
    void BeginTranscoding();
    void EndTranscoding(bool isSuccess, const std::vector<std::string>& convertedPaths);
    bool TakeItemForConversion(const std::string& uid, TranscoderDataItemInfo& item);
    bool TakeJoinedItemForConversion(const std::vector<std::string>& memberUids, TranscoderDataItemInfo& joined,
                                     std::vector<TranscoderDataItemInfo>& members);
    void ReportItemProgress(const std::string& uid, const Ordane::Progress& progress);
    void ReportTotalProgress(const Ordane::Progress& progress);
    void ReportItemConverted(const std::string& uid, const std::string& outputPath);
    void ReportItemFailed(const std::string& uid, const Ordane::Proc::ProcessingError& error,
                          ITranscoderDataItemInfo::TranscodingAccelerationCapabilities usedAcceleration);
    void ReportItemStopped(const std::string& uid);

    // m_mutex held for these.
    // An item of the list, or the joined item's conversion state.
    Item* FindRunItem(const std::string& uid);
    // The item as the run takes it and GetItem shows it.
    TranscoderDataItemInfo Snapshot(const Item& item) const;
    TranscoderDataItemInfo JoinedSnapshot() const;
    std::string DestinationPath(const Item& item) const;
    const Item* FirstCheckedItem() const;

    // Analysis intake (TranscoderModelAnalysis.cpp)
    // m_mutex held for these.
    Ordane::Core::Property AnalysisRequest(bool subtitleFile) const;
    void ApplyAnalysis(Item& item, const Ordane::Frontdoor::ExtractionResult& result);
    // Appends the source's streams (or its subtitle streams alone) to the item's lists, each with a new id.
    static void AppendStreams(Item& item, const Ordane::Frontdoor::MediaSourceInfo& info, bool subtitlesOnly);
    // No lock held for this.
    void SubmitRequests(const std::vector<std::pair<std::string, Request>>& requests);

    const std::string m_joinedUid;

    mutable std::mutex m_mutex;
    // Its queue is guarded by m_mutex, its handler list by its own locks.
    TranscoderModelEventQueue m_events{m_mutex};
    std::vector<Item> m_items;
    std::map<std::string, Request> m_requests;
    std::shared_ptr<IMediaAnalyser> m_analyser;
    ITranscodingRun* m_run = nullptr;
    PresetPtr m_generalPreset;
    std::string m_destinationDirectory;
    bool m_sameAsSource = false;
    bool m_joinMode = false;
    std::string m_joinedStem;
    // The joined item's own state: its uid, conversion status, progress, error, output and accelerations; the
    // rest of its snapshot comes from its members.
    Item m_joined;
    bool m_transcoding = false;
    bool m_lossless = false;
    int m_previewWidth = 0;
    int m_previewHeight = 0;
    int m_previewPercent = 0;
    long long m_previewLimitMs = 0;
    unsigned int m_reportedStatus = 0;
    // The output paths shortened to their folder's limit, each told once in the log.
    mutable std::set<std::string> m_fittedPaths;
};
