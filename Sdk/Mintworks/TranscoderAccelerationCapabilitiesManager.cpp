/*
 * Works out which kind of hardware acceleration, or plain stream copy, applies to each preset and
 * model item, and reports it to the sinks. Model and preset events only queue work; the thread
 * started by Create takes the calls one by one, reads the model and compares each item's kind with
 * the last one reported. m_mutex guards the call queue, the pending items, the reported kinds and
 * the stop flag, and is released before queued calls run or sinks are told. Destruction drops the
 * calls still waiting and joins the thread.
 */
#include "Sdk/Mintworks/TranscoderAccelerationCapabilitiesManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/TranscodingRun.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/PresetStreams.h"

using Ordane::Conf::IFormatCodecVideo;
typedef TranscoderAccelerationCapabilitiesManager Manager;
typedef ITranscoderAccelerationCapabilitiesEventSink Sink;

namespace {

// The kind of a video codec's encoder implementation, by the accelerated coders' names.
Manager::Kind EncoderKind(const std::string& codec, const std::string& implementation)
{
    // Searched in order, and the first family that matches both codec and encoder name wins. Two
    // accelerator types share one kind.
    static const struct {
        IFormatCodecVideo::AcceleratorType type;
        Manager::Kind kind;
    } families[] = {
        {IFormatCodecVideo::ACCELERATOR_CUDA, ITranscoderDataItemInfo::ACCELERATION_CUDA},
        {IFormatCodecVideo::ACCELERATOR_INTEL_HW, ITranscoderDataItemInfo::ACCELERATION_IM_HW},
        // A Quick Sync coder is usable here only once the Intel GPU's device opened: hardware, never software.
        {IFormatCodecVideo::ACCELERATOR_INTEL_SW, ITranscoderDataItemInfo::ACCELERATION_IM_HW},
    };
    for (const auto& family : families) {
        // The family is asked for its encoder only when it lists the codec. An encoder that
        // belongs to no family ends as ACCELERATION_NONE.
        std::vector<std::string> codecs;
        IFormatCodecVideo::GetAcceleratedEncoderCodecs(family.type, codecs);
        if (std::find(codecs.begin(), codecs.end(), codec) != codecs.end() &&
            IFormatCodecVideo::GetAcceleratedEncoder(family.type, codec) == implementation)
            return family.kind;
    }
    return ITranscoderDataItemInfo::ACCELERATION_NONE;
}

} // namespace

boost::intrusive_ptr<Manager> Manager::Create(TranscoderModel& model,
                                              boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage,
                                              const Ordane::Gui::ISettingsManager& settings)
{
    boost::intrusive_ptr<Manager> manager(new Manager(model, std::move(storage), settings));
    // The thread starts only once the constructor is done, so it never sees a half-built object,
    // and a constructor that throws leaves no thread behind. It gets a plain pointer and does not
    // keep the manager alive; the destructor's join keeps the pointer valid.
    manager->m_worker = std::thread(&Manager::Work, manager.get());
    return manager;
}

template <class Call>
void Manager::Report(Call call)
{
    // A sink's exception ends here, so the pass over the other items goes on.
    try {
        m_sinks.PerformForEachEventHandler(call);
    } catch (...) {
        LOG(ERROR) << "An acceleration capabilities sink failed: " << boost::current_exception_diagnostic_information();
    }
}

Manager::TranscoderAccelerationCapabilitiesManager(TranscoderModel& model,
                                                   boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage,
                                                   const Ordane::Gui::ISettingsManager& settings)
    : m_model(model), m_storage(std::move(storage)), m_settings(settings)
{
    if (!m_storage)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("The capabilities need a preset storage")));
    // No worker exists yet, so the settings can be read here without a lock.
    ReadSettings();
}

Manager::~TranscoderAccelerationCapabilitiesManager()
{
    {
        // Destroyed with the lock released, and before the running call ends: a bound object may hold anything.
        std::deque<boost::function<void()>> dropped;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_stopping = true;
        dropped.swap(m_calls);
    }
    m_wake.notify_all();
    // Not joinable when Create failed to start the thread.
    if (m_worker.joinable())
        m_worker.join();
}

void Manager::AddSink(Sink* sink)
{
    m_sinks.RegisterEventHandler(sink);
}

void Manager::RemoveSink(Sink* sink)
{
    m_sinks.UnregisterEventHandler(sink);
}

void Manager::Post(boost::function<void()> call)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A call posted once destruction has begun is dropped, as the worker would not run it any
        // more.
        if (m_stopping)
            return;
        m_calls.push_back(std::move(call));
    }
    m_wake.notify_one();
}

// The full pass: every preset is worked out anew and sent as one map, then every item is checked
// again, as its preset's kind may have changed.
void Manager::DoUpdateCapabilities()
{
    Sink::PresetsCapabilities presets;
    std::ostringstream accelerated;
    for (const auto& preset : m_storage->GetPresets()) {
        const Kind kind = PresetKind(preset);
        presets[preset->GetId()] = kind;
        if (kind != ITranscoderDataItemInfo::ACCELERATION_NONE)
            accelerated << " " << preset->GetId() << "=" << kind;
    }
    LOG(INFO) << "Accelerated presets:" << (accelerated.str().empty() ? " none" : accelerated.str());
    Report([&presets](Sink* sink) { sink->SetPresetsCapabilities(presets); });

    const std::vector<std::string> uids = m_model.GetItemUids();
    const std::string joinedUid = m_model.GetJoinedItemUid();
    {
        // Forgets what a removal that crossed an item's update left behind.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto reported = m_reported.begin(); reported != m_reported.end();) {
            // The joined item is tested apart from the list, so its entry survives even when
            // GetItemUids does not name it.
            const bool known = reported->first == joinedUid ||
                               std::find(uids.begin(), uids.end(), reported->first) != uids.end();
            // erase returns the next valid iterator; advancing an erased one would be undefined.
            reported = known ? std::next(reported) : m_reported.erase(reported);
        }
    }
    UpdateItems(uids);
}

void Manager::DoRereadSettings()
{
    // The settings come first, since ItemKind uses them in the pass that follows.
    ReadSettings();
    DoUpdateCapabilities();
}

void Manager::OnItemAdded(const std::string& uid)
{
    QueueItems({uid});
}

void Manager::OnItemListAdded(const std::vector<std::string>& uids)
{
    QueueItems(uids);
}

void Manager::OnItemChanged(const std::string& uid)
{
    QueueItems({uid});
}

void Manager::OnItemRemoved(const std::string& uid)
{
    // Forgotten at once, not through the queue: should the same uid come back, it is compared with
    // ACCELERATION_NONE again and not with its old kind.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reported.erase(uid);
}

void Manager::OnItemPresetChanged(const std::string& uid)
{
    QueueItems({uid});
}

void Manager::OnNewPreset()
{
    Post(boost::bind(&Manager::DoUpdateCapabilities, this));
}

void Manager::OnDeleteUserPreset()
{
    // The map is rebuilt from the storage, so a preset no longer stored there is simply absent
    // from the next report.
    Post(boost::bind(&Manager::DoUpdateCapabilities, this));
}

void Manager::Work()
{
    for (;;) {
        boost::function<void()> call;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_calls.empty(); });
            // Tested before the queue, so a stop wins over calls that are still waiting.
            if (m_stopping)
                return;
            call.swap(m_calls.front());
            m_calls.pop_front();
        }
        try {
            // Runs without the lock, because the calls take m_mutex themselves. An exception that
            // left this thread function would terminate the program.
            call();
        } catch (...) {
            LOG(ERROR) << "A call on the acceleration capabilities' queue failed: "
                       << boost::current_exception_diagnostic_information();
        }
    }
}

bool Manager::Stopping()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

// Gathers bursts of events into one call. m_queuedSet drops repeats while m_queuedItems keeps the
// order: changes of a, b and a before the worker gets to them become one pass over a and b.
void Manager::QueueItems(const std::vector<std::string>& uids)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        for (const std::string& uid : uids) {
            if (!uid.empty() && m_queuedSet.insert(uid).second)
                m_queuedItems.push_back(uid);
        }
        // A posted call that has not begun will pick up the new uids too, so a second one is not
        // needed.
        if (m_queuedCallPosted || m_queuedItems.empty())
            return;
        m_queuedCallPosted = true;
        m_calls.push_back(boost::bind(&Manager::UpdateQueuedItems, this));
    }
    m_wake.notify_one();
}

void Manager::UpdateQueuedItems()
{
    std::vector<std::string> uids;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // List, set and flag are emptied under one lock. A change that arrives after this posts a
        // new call, so an item altered during the pass is looked at again.
        uids.swap(m_queuedItems);
        m_queuedSet.clear();
        m_queuedCallPosted = false;
    }
    UpdateItems(uids);
}

void Manager::UpdateItems(std::vector<std::string> uids)
{
    const bool joinMode = m_model.IsJoinModeEnabled();
    const std::string& joinedUid = m_model.GetJoinedItemUid();
    // Any change of the list may be one of the joined item's.
    if (joinMode && std::find(uids.begin(), uids.end(), joinedUid) == uids.end())
        uids.push_back(joinedUid);
    for (const std::string& uid : uids) {
        // Asked before each item, so the destructor waits for the current item at most and not for
        // a long list.
        if (Stopping())
            return;
        UpdateItem(uid, joinMode, joinedUid);
    }
}

void Manager::UpdateItem(const std::string& uid, bool joinMode, const std::string& joinedUid)
{
    const TranscoderDataItemInfo item = m_model.GetItem(uid);
    // An empty uid means the item left the model after it was queued; its entry goes too, in case
    // the removal came first.
    if (item.GetUid().empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reported.erase(uid);
        return;
    }
    const Kind kind = ItemKind(item, joinMode, joinedUid);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A new uid starts as ACCELERATION_NONE, so an item without acceleration causes no report
        // at first. Going from none to CUDA is reported once, a repeated CUDA is not, and a return
        // to none is reported again.
        const auto reported = m_reported.emplace(uid, ITranscoderDataItemInfo::ACCELERATION_NONE).first;
        if (reported->second == kind)
            return;
        reported->second = kind;
    }
    // Sent after the lock is released, so a sink may call back into the manager without a
    // deadlock.
    Report([&uid, kind](Sink* sink) { sink->SetItemCapabilities(uid, kind, false); });
}

Manager::Kind Manager::ItemKind(const TranscoderDataItemInfo& item, bool joinMode, const std::string& joinedUid) const
{
    // When joining, only the joined item is converted, so its sources show none. Stream copy is
    // not considered in this mode.
    if (joinMode)
        return item.GetUid() == joinedUid ? PresetKind(item.GetPreset()) : ITranscoderDataItemInfo::ACCELERATION_NONE;
    if (m_lossless) {
        // The request is built only to learn whether the item would be copied; nothing is run.
        // Options left out here keep their defaults.
        TranscodingRun::Options options;
        options.lossless = true;
        options.autoDeinterlace = m_autoDeinterlace;
        bool copied = false;
        try {
            // If this throws, copied stays false and the item falls back to its preset's kind.
            copied = TranscodingRun::MakeRequest(item, {}, false, options, 0).copied;
        } catch (const std::exception&) {
            // The run fails such an item before it copies anything.
        }
        if (copied)
            return ITranscoderDataItemInfo::ACCELERATION_VELOCAST;
    }
    return PresetKind(item.GetPreset());
}

Manager::Kind Manager::PresetKind(const boost::intrusive_ptr<const Ordane::Conf::IPreset>& preset)
{
    const Ordane::Core::Overseer& core = Ordane::Core::Overseer::Instance();
    const boost::intrusive_ptr<Ordane::Proc::ICodecFactory> factory = core.GetCodecFactory();
    const std::vector<std::uint32_t> video =
        preset ? preset->GetStreamIndices(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO) : std::vector<std::uint32_t>();
    // Covers a null preset, an audio-only one and a missing codec factory.
    if (video.empty() || !factory)
        return ITranscoderDataItemInfo::ACCELERATION_NONE;
    // The first video stream alone decides for the whole preset.
    const Ordane::Core::Property description = preset->GetStreamDescription(video.front());
    const std::string codec =
        Ordane::Proc::CodecOf(description, true)[Ordane::Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    const std::vector<std::string> candidates = Ordane::Proc::OrderByPolicy(
        codec, factory->GetEncoderImplementationList(codec, 0, 0), core.GetEncoderCodecPolicy().get());
    // Only the encoder that the policy puts first counts: a hardware one further down the list
    // does not make the preset accelerated.
    return candidates.empty() ? ITranscoderDataItemInfo::ACCELERATION_NONE : EncoderKind(codec, candidates.front());
}

void Manager::ReadSettings()
{
    m_lossless = m_settings.GetBool(Settings::losslessConversion, Settings::losslessConversionDefault);
    m_autoDeinterlace = m_settings.GetBool(Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault);
}
