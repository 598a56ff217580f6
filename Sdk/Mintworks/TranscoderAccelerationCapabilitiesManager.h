#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Mintworks/ITranscoderAccelerationCapabilitiesEventSink.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Paneline/ISettingsManager.h"

// Works out, on a work queue of its own, which acceleration each preset of the storage and each item of the model
// would be converted with, and reports it to its sinks:
// - A preset's kind is that of the first implementation a conversion would try for its first video stream's codec:
//   the codec factory's availability list (Overseer's, the cached device probe) in the encoder policy's order, as
//   MediaConverter tries them. NVIDIA's coders are CUDA; VAAPI and Quick Sync coders Intel hardware (a Quick Sync
//   coder is usable only once the Intel GPU's device opened, so ACCELERATION_IM_SW is never reported); software
//   coders and presets without video none.
// - An item's kind is ACCELERATION_VELOCAST exactly when Settings::losslessConversion is on and the run's lossless
//   copy (TranscodingRun::MakeRequest) accepts the item with its effective preset, else its effective preset's kind.
//   In join mode the joined item takes the general preset's kind and the list's items none: they are not converted
//   on their own, and a join never copies.
// - DoUpdateCapabilities reports every preset of the storage to every sink, then works out every item again;
//   DoRereadSettings reads Settings::losslessConversion and Settings::enableAutoDeinterlace again, then does the same.
// - An item event queues the item (once while it waits); a removed item is forgotten; a user preset added or deleted
//   queues DoUpdateCapabilities.
// - An item is reported (SetItemCapabilities(uid, kind, false)) only when its kind differs from the last one
//   reported for it, at first ACCELERATION_NONE (the model's starting value): each report the owner hands to the
//   model comes back as a change of the item.
//
// Threads and locks:
// - Create starts one worker thread, which runs the posted calls first in first out; Post and every handler may be
//   called on any thread (the model's handlers come on engine threads, the storage's on the GUI thread) and never
//   block.
// - m_mutex guards the queue and the caches (the members under it). It is never held while a sink, the model or the
//   storage is called.
// - The members marked "worker only" are touched by the worker alone (and by Create before it starts).
// - The sinks are not owned; no sink is called once RemoveSink returns (the event-handler list's dispatch lock), so a
//   sink must never wait for a thread that may remove it.
//
// Lifetime: the owner unregisters the manager from the model and the storage, and removes its sinks, before it
// releases its last reference, and never releases it last on the worker. The destructor then stops accepting calls,
// drops the pending ones, waits for the running one (which stops between items) and joins the worker.
class TranscoderAccelerationCapabilitiesManager : public Ordane::RefCounted,
                                                  public ITranscoderModelEvent,
                                                  public Ordane::Frontdoor::IPresetStorageEvent {
public:
    typedef ITranscoderDataItemInfo::TranscodingAccelerationCapabilities Kind;

    // The settings are those the Transcoder reads; they, the model and the storage must outlive the manager. The
    // owner registers the manager with the model and the storage.
    static boost::intrusive_ptr<TranscoderAccelerationCapabilitiesManager>
    Create(TranscoderModel& model, boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage,
           const Ordane::Gui::ISettingsManager& settings);

    TranscoderAccelerationCapabilitiesManager(const TranscoderAccelerationCapabilitiesManager&) = delete;
    TranscoderAccelerationCapabilitiesManager& operator=(const TranscoderAccelerationCapabilitiesManager&) = delete;

    void AddSink(ITranscoderAccelerationCapabilitiesEventSink* sink);
    void RemoveSink(ITranscoderAccelerationCapabilitiesEventSink* sink);

    // Appends the call to the work queue; dropped once the destructor has begun. An exception from it is logged.
    void Post(boost::function<void()> call);

    // Both run on the work queue: post them, e.g.
    // Post(boost::bind(&TranscoderAccelerationCapabilitiesManager::DoUpdateCapabilities, manager.get())).
    void DoUpdateCapabilities();
    void DoRereadSettings();

    void OnModelStatusChanged() override {}
    void OnItemAdded(const std::string& uid) override;
    void OnItemListAdded(const std::vector<std::string>& uids) override;
    void OnItemChanged(const std::string& uid) override;
    void OnItemRemoved(const std::string& uid) override;
    void OnItemPresetChanged(const std::string& uid) override;
    void OnItemProgressChanged(const std::string&, const Ordane::Progress&) override {}
    void OnTotalProgressChanged(const Ordane::Progress&) override {}
    void OnTranscodingTaskComplete(const std::string&) override {}
    void OnTranscodingTaskAborted(const std::string&) override {}
    void OnTranscodingTaskCompositionCreated(const std::string&, const std::vector<std::string>&) override {}
    void OnAllTranscodingCompleted(bool, const std::vector<std::string>&) override {}

    void OnNewPreset() override;
    void OnDeleteUserPreset() override;

private:
    TranscoderAccelerationCapabilitiesManager(TranscoderModel& model,
                                              boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage,
                                              const Ordane::Gui::ISettingsManager& settings);
    ~TranscoderAccelerationCapabilitiesManager() override;

    // The worker's loop.
    void Work();
    // The destructor has begun.
    bool Stopping();
    // Queues the items for UpdateQueuedItems.
    void QueueItems(const std::vector<std::string>& uids);
    void UpdateQueuedItems();
    // Works out the items (and, in join mode, the joined item) and reports those whose kind changed.
    void UpdateItems(std::vector<std::string> uids);
    void UpdateItem(const std::string& uid, bool joinMode, const std::string& joinedUid);
    Kind ItemKind(const TranscoderDataItemInfo& item, bool joinMode, const std::string& joinedUid) const;
    static Kind PresetKind(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset);
    void ReadSettings();
    // Calls every sink; an exception from one is logged.
    template <class Call>
    void Report(Call call);

    TranscoderModel& m_model;
    const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> m_storage;
    const Ordane::Gui::ISettingsManager& m_settings;
    Ordane::Core::EventHandlerList<ITranscoderAccelerationCapabilitiesEventSink> m_sinks;

    // Worker only: the settings as last read.
    bool m_lossless = false;
    bool m_autoDeinterlace = true;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::deque<boost::function<void()>> m_calls;
    // The items waiting for UpdateQueuedItems, in the order queued, and whether that call is in m_calls.
    std::vector<std::string> m_queuedItems;
    std::set<std::string> m_queuedSet;
    bool m_queuedCallPosted = false;
    // The kind last reported of each item; an item missing has none reported.
    std::map<std::string, Kind> m_reported;

    std::thread m_worker;
};
