/*
 * Builds each usage event in the same way: ask for the tracker, stop if there is none, fill a
 * parameter map, report it under an event name. Model callbacks get only an item's uid and work on
 * a snapshot taken from the model, from which the free functions below fill in parameters.
 * OnItemChanged sends an item's status on only the first time it is seen, and hands ready and
 * failed items to the two larger methods. Changed settings go through a table of watched keys
 * before anything is sent.
 */
#include "Applications/Reelforge/Statistics/StatisticsHandler.h"

#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

#include <QCoreApplication>

#include "Applications/Reelforge/Statistics/ExtractCodecInfo.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/IsSameSourcePath.h"
#include "Sdk/Io/PathConversion.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;
using Ordane::Gui::GuardSlot;
using Ordane::Tracking::ApplicationBeacon;
using Ordane::Tracking::ApplicationTracker;

namespace {

typedef ITranscoderDataItemInfo Info;
typedef boost::intrusive_ptr<ApplicationTracker> Tracker;
typedef StatisticsHandler::Parameters Parameters;

// Nothing may leave the wiring's calls or a settings write: they run through the framework's guard.
const char kOwner[] = "The statistics handler";
// What an encoder's id holds after its name.
const char kCodecIdMarker[] = "_CODEC_ID_";

// The application object must exist and be of this type before the first call: the cast gives null
// otherwise, and the result is dereferenced.
Ordane::Gui::Application& App()
{
    return *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

// Asked anew for every event: null while the user has not agreed.
Tracker GetTracker()
{
    return ApplicationBeacon::GetApplicationTracker();
}

// The snapshot of an item the model knows, and the tracker; false, with nothing to send, when either is missing.
bool ItemAndTracker(const TranscoderModel& model, const std::string& uid, TranscoderDataItemInfo& item,
                    Tracker& tracker)
{
    item = model.GetItem(uid);
    // The model answers an unknown uid with an item whose own uid is empty, so this is the test
    // for an item that is not there, such as one removed before the callback ran.
    if (item.GetUid().empty())
        return false;
    tracker = GetTracker();
    return static_cast<bool>(tracker);
}

// Hands out a reference to a static string, so callers may keep it without a copy.
const std::string& Flag(bool set)
{
    return set ? StatisticsHandler::VAR_YES : StatisticsHandler::VAR_NO;
}

// Of the whole name only the extension, dot included; the bytes as the path has them.
std::string FileExtension(const std::string& sourcePath)
{
    // "clip.part1.mkv" gives ".mkv", and a name without a dot gives an empty text.
    return Ordane::Core::PlatformPathToUTF8Path(Ordane::Core::UTF8PathToPlatformPath(sourcePath).extension());
}

const std::string& AccelerationVar(Info::TranscodingAccelerationCapabilities acceleration)
{
    switch (acceleration) {
    case Info::ACCELERATION_VELOCAST:
        return StatisticsHandler::VAR_ACCELERATION_VELOCAST;
    case Info::ACCELERATION_IM_HW:
        return StatisticsHandler::VAR_ACCELERATION_IM_HW;
    case Info::ACCELERATION_IM_SW:
        return StatisticsHandler::VAR_ACCELERATION_IM_SW;
    case Info::ACCELERATION_CUDA:
        return StatisticsHandler::VAR_ACCELERATION_CUDA;
    // Also catches a capability value with no case above, so the event's acceleration flag is
    // filled in whatever the engine reports.
    default:
        return StatisticsHandler::VAR_ACCELERATION_NONE;
    }
}

// General notation with 17 significant digits, whatever the process's locale.
std::string DoubleText(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // 0.5 stays "0.5", while 0.1 becomes "0.10000000000000001": enough digits to read the same
    // double back.
    text << std::setprecision(17) << value;
    return text.str();
}

// The format and the codecs of the first enabled stream of each kind; whether the subtitles come from elsewhere.
void AddSourceParameters(const TranscoderDataItemInfo& item, Parameters& parameters)
{
    // Without metadata the codecs are left out as well, not just the format.
    const auto metadata = item.GetSourceMetadata();
    if (!metadata)
        return;
    parameters[StatisticsHandler::KEY_INPUT_FORMAT] = metadata->GetFormatId();
    // Keys without an index suffice, as at most one stream of each list is visited. If that stream
    // is a composite, its members write too, and the last of a kind stays.
    ExtractCodecInfo codecs(parameters, false);
    const Ordane::Frontdoor::ConstStreamInfoList subtitles = item.GetEnabledSubtitleStreams();
    for (const auto& streams : {item.GetEnabledVideoStreams(), item.GetEnabledAudioStreams(), subtitles}) {
        if (!streams.empty())
            streams.front()->Accept(codecs);
    }
    // IsSameSourcePath makes a predicate from the item's path, which is then applied to the first
    // enabled subtitle stream, the same one whose codec was written. When the paths agree the key
    // is left out rather than set to VAR_NO.
    if (!subtitles.empty() && !Ordane::Frontdoor::IsSameSourcePath(item.GetSourcePath())(subtitles.front()))
        parameters[StatisticsHandler::KEY_EXTERNAL_SUBTITLES] = StatisticsHandler::VAR_YES;
}

void AddPresetParameters(const IPreset& preset, Parameters& parameters)
{
    // A preset tagged as the user's is sent as one fixed value, so that its own id stays out of
    // the event.
    parameters[StatisticsHandler::KEY_PRESET_ID] =
        preset.HasTag(IPreset::KEY_USER_PRESET) ? StatisticsHandler::VAR_USER_PRESET : preset.GetId();
    // Each description of a kind overwrites the one before: with video, audio, audio the event
    // holds the codec of the second audio description. Types other than video and audio are passed
    // over.
    for (std::uint32_t index = 0; index < preset.GetStreamDescriptionCount(); ++index) {
        const Property stream = preset.GetStreamDescription(index);
        const std::string type = stream[IPreset::KEY_TYPE_ID].GetString();
        if (type == IPreset::STREAM_TYPE_VIDEO)
            parameters[StatisticsHandler::KEY_OUTPUT_VIDEO_CODEC] =
                stream[IPreset::KEY_FILTER_VIDEO_CODEC][Ordane::Conf::IFormatCodec::TAG_CODEC_ID].GetString();
        else if (type == IPreset::STREAM_TYPE_AUDIO)
            parameters[StatisticsHandler::KEY_OUTPUT_AUDIO_CODEC] =
                stream[IPreset::KEY_FILTER_AUDIO_CODEC][Ordane::Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    }
    parameters[StatisticsHandler::KEY_OUTPUT_FORMAT] =
        preset.GetProperty()[Ordane::Conf::IFormatFile::TAG_CONTAINER].GetString();
}

// Which kinds of edit the item carries, never their settings.
void AddEffectParameters(const TranscoderDataItemInfo& item, Parameters& parameters)
{
    if (Ordane::Frontdoor::FindEffectInList(item.GetGlobalEffectList(), Ordane::Proc::IFilterCutController::CLASS_ID))
        parameters[StatisticsHandler::KEY_CONTROLLER_CUT] = StatisticsHandler::VAR_YES;
    // Kept in a local because the pointer found in the list, and the reference taken through it
    // below, are used after the search; a temporary list would be gone by then.
    const std::vector<Property> videoEffects = item.GetVideoEffectList();
    const Property* applied =
        Ordane::Frontdoor::FindEffectInList(videoEffects, Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    if (!applied)
        return;
    const Property& effects = (*applied)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS];
    // Rotation and colour balance are looked for inside the applied-effects filter, not in the
    // outer list. An effect that occurs twice just sets its key again.
    for (std::size_t index = 0; index < effects.Count(); ++index) {
        const std::string classId = effects[index][IPreset::KEY_CLASS_ID].GetString();
        if (classId == Ordane::Proc::IRotate::CLASS_ID)
            parameters[StatisticsHandler::KEY_EFFECT_ROTATE] = StatisticsHandler::VAR_YES;
        else if (classId == Ordane::Proc::IEffectColorBalance::CLASS_ID)
            parameters[StatisticsHandler::KEY_EFFECT_COLOR_BALANCE] = StatisticsHandler::VAR_YES;
    }
}

// The key is present only for a DVD. Absence means no, unlike KEY_JOIN_MODE, which carries either
// answer.
void AddDvdInput(const TranscoderDataItemInfo& item, Parameters& parameters)
{
    if (item.IsDVD())
        parameters[StatisticsHandler::KEY_DVD_INPUT] = StatisticsHandler::VAR_YES;
}

} // namespace

// Registration comes in the body, when all members exist: a callback that arrives at once on an
// engine thread already finds the mutex and the status map.
StatisticsHandler::StatisticsHandler(TranscoderModel& model) : m_model(model), m_settings(App().GetSettingsManager())
{
    m_model.RegisterEventHandler(this);
    m_settings->RegisterObserver(this);
}

// The body runs before the members are destroyed, so a callback still under way during
// unregistering can use the mutex and the map.
StatisticsHandler::~StatisticsHandler()
{
    m_model.UnregisterEventHandler(this);
    m_settings->UnregisterObserver(this);
}

void StatisticsHandler::TrackConvertClicked()
{
    // A return inside the lambda leaves only the guarded work, which is how each guarded method
    // here stops when there is no tracker.
    GuardSlot(kOwner, "record the convert click", [this] {
        const Tracker tracker = GetTracker();
        if (!tracker)
            return;
        Parameters parameters;
        parameters[KEY_ITEM_COUNT] = std::to_string(m_model.GetItemCount());
        parameters[KEY_JOIN_MODE] = Flag(m_model.IsJoinModeEnabled());
        tracker->ReportEvent(NAME_CONVERT_CLICKED, parameters);
    });
}

void StatisticsHandler::TrackExport(const std::string& moduleName, bool success,
                                    const boost::container::flat_map<std::string, std::string>& moduleParameters)
{
    GuardSlot(kOwner, "record an export", [&] {
        const Tracker tracker = GetTracker();
        if (!tracker)
            return;
        Parameters parameters;
        // Written before the insert, because insert leaves a key that is already present alone.
        // With moduleName "Disc" and module parameters "Disc" = "3" and "Size" = "2", the event
        // holds the result under "Disc" and "2" under "Size".
        parameters[moduleName] = success ? VAR_SUCCESS : VAR_ERROR;
        // The module's own value under its name gives way to the result.
        parameters.insert(moduleParameters.begin(), moduleParameters.end());
        tracker->ReportEvent(NAME_EXPORT, parameters);
    });
}

void StatisticsHandler::TrackApplicationStarted(const std::string& theme, const std::string& locale,
                                                bool firstLaunch)
{
    GuardSlot(kOwner, "record the application's start", [&] {
        const Tracker tracker = GetTracker();
        if (!tracker)
            return;
        Parameters parameters;
        parameters[KEY_APP_LANGUAGE] = locale;
        parameters[KEY_APP_THEME] = theme;
        // Availability is sent as yes or no, but the enabled state only for hardware that is
        // available. A missing enabled key thus tells absent hardware from hardware the user
        // switched off.
        const bool intelHardware = IsAcceleratorAvailable(IFormatCodecVideo::ACCELERATOR_INTEL_HW, true);
        const bool cuda = IsAcceleratorAvailable(IFormatCodecVideo::ACCELERATOR_CUDA, true);
        parameters[KEY_IM_HW_AVAILABLE] = Flag(intelHardware);
        parameters[KEY_CUDA_AVAILABLE] = Flag(cuda);
        Ordane::Gui::Application& application = App();
        // The state comes from the encoder and decoder policies together and may be partial, which
        // is why it goes through SelectionStateToVar and not through Flag.
        const auto enabled = [&application](IFormatCodecVideo::AcceleratorType type) {
            return SelectionStateToVar(
                IsAcceleratorEnabled(type, application.GetEncoderPolicy(), application.GetDecoderPolicy()));
        };
        if (intelHardware)
            parameters[KEY_IM_HW_ENABLED] = enabled(IFormatCodecVideo::ACCELERATOR_INTEL_HW);
        if (cuda)
            parameters[KEY_CUDA_ENABLED] = enabled(IFormatCodecVideo::ACCELERATOR_CUDA);
        tracker->ReportEvent(firstLaunch ? NAME_APP_FIRST_START : NAME_APP_EVERY_START, parameters);
    });
}

// Sends at most one event for each pair of uid and status. An item that is ready, gets converted
// and becomes ready again is reported as added once, since the second STATUS_READY is already in
// its set. The joined item is skipped here; OnTranscodingTaskComplete has its own branch for it.
void StatisticsHandler::OnItemChanged(const std::string& uid)
{
    if (uid == m_model.GetJoinedItemUid())
        return;
    TranscoderDataItemInfo item;
    Tracker tracker;
    // Without a tracker the status is not recorded, so that it counts once one exists.
    if (!ItemAndTracker(m_model, uid, item, tracker))
        return;
    {
        // Testing and recording are one insert under the lock, so of two engine threads bringing
        // the same status only one goes on. The lock is released before the model or the tracker
        // is called again. Statuses that lead to no event are recorded too.
        std::lock_guard<std::mutex> lock(m_reportedMutex);
        if (!m_reportedStatuses[uid].insert(item.GetStatus()).second)
            return;
    }
    Parameters parameters;
    // The name for both kinds of failed opening; only the copy-protected case below points it
    // elsewhere. A pointer is used because a reference could not be switched.
    const std::string* name = &NAME_FILE_NOT_OPEN;
    switch (item.GetStatus()) {
    case Info::STATUS_READY:
        TrackFileAdded(uid);
        return;
    case Info::STATUS_TRANSCODING_FAILED:
        // The called method takes a fresh snapshot and names its event by the status found there,
        // not by the one tested here.
        OnTranscodingTaskComplete(uid);
        return;
    case Info::STATUS_OPEN_FAILED:
        parameters[KEY_REASON] = VAR_BAD_FILE;
        parameters[KEY_FILE_EXTENSION] = FileExtension(item.GetSourcePath());
        break;
    case Info::STATUS_DAMAGED_OR_DRM:
        parameters[KEY_REASON] = VAR_DRM_FILE;
        break;
    case Info::STATUS_COPY_PROTECTED:
        name = &NAME_FILE_COPY_PROTECTED;
        break;
    default:
        return;
    }
    AddDvdInput(item, parameters);
    tracker->ReportEvent(*name, parameters);
}

// Describes the source as a whole: it counts and visits all streams, enabled or not, whereas
// AddSourceParameters takes the first enabled stream of each kind.
void StatisticsHandler::TrackFileAdded(const std::string& uid)
{
    TranscoderDataItemInfo item;
    Tracker tracker;
    if (!ItemAndTracker(m_model, uid, item, tracker))
        return;
    // The three lists are held in locals because the loop below goes over their addresses, which
    // spares copying them.
    const Ordane::Frontdoor::ConstStreamInfoList audio = item.GetAudioStreamList();
    const Ordane::Frontdoor::ConstStreamInfoList video = item.GetVideoStreamList();
    const Ordane::Frontdoor::ConstStreamInfoList subtitles = item.GetSubtitleStreamList();
    Parameters parameters;
    parameters[KEY_INPUT_AUDIO_TRACK_COUNT] = std::to_string(audio.size());
    parameters[KEY_INPUT_VIDEO_TRACK_COUNT] = std::to_string(video.size());
    parameters[KEY_INPUT_SUBTITLE_TRACK_COUNT] = std::to_string(subtitles.size());
    // Missing metadata costs the event only its format; the counts, codecs and extension are still
    // sent.
    if (const auto metadata = item.GetSourceMetadata())
        parameters[KEY_INPUT_FORMAT] = metadata->GetFormatId();
    // The indexed form keeps several tracks of a kind apart: audio streams with indexes 1 and 2
    // give INPUT_AUDIO_CODEC_1 and INPUT_AUDIO_CODEC_2.
    ExtractCodecInfo codecs(parameters, true);
    for (const auto* streams : {&audio, &video, &subtitles}) {
        for (const auto& stream : *streams)
            stream->Accept(codecs);
    }
    AddDvdInput(item, parameters);
    parameters[KEY_FILE_EXTENSION] = FileExtension(item.GetSourcePath());
    tracker->ReportEvent(NAME_FILE_ADDED, parameters);
}

// Reached from the model when a task ends and from OnItemChanged when an item first shows
// STATUS_TRANSCODING_FAILED. Parts that are missing, such as metadata or a preset, only leave
// their keys out; the event itself is still sent.
void StatisticsHandler::OnTranscodingTaskComplete(const std::string& uid)
{
    TranscoderDataItemInfo item;
    Tracker tracker;
    if (!ItemAndTracker(m_model, uid, item, tracker))
        return;
    Parameters parameters;
    AddSourceParameters(item, parameters);
    // Only the joined item stands for several files, so only its event carries a count, that of
    // the selected items. Other items' events lack the key, even in join mode.
    if (m_model.IsJoinModeEnabled() && uid == m_model.GetJoinedItemUid())
        parameters[KEY_ITEM_COUNT] = std::to_string(m_model.GetSelectedItemCount());
    if (const auto preset = item.GetPreset())
        AddPresetParameters(*preset, parameters);
    AddEffectParameters(item, parameters);
    parameters[KEY_JOIN_MODE] = Flag(m_model.IsJoinModeEnabled());
    if (item.GetStatus() == Info::STATUS_TRANSCODING_FAILED) {
        // A code without a name leaves the error key out, and the event still goes out as a
        // failure.
        const auto error = s_errorDescriptions.find(item.GetErrorCode());
        if (error != s_errorDescriptions.end())
            parameters[KEY_TRANSCODING_ERROR] = error->second;
    }
    parameters[KEY_ACCELERATION_FLAG] = AccelerationVar(item.GetLastUsedTranscodingAccelerationCapabilities());
    AddDvdInput(item, parameters);
    // Any status other than STATUS_CONVERTED counts as a failure here, but the error key above is
    // filled only for STATUS_TRANSCODING_FAILED.
    tracker->ReportEvent(item.GetStatus() == Info::STATUS_CONVERTED ? NAME_TRANSCODING_SUCCESS
                                                                      : NAME_TRANSCODING_FAILED,
                         parameters);
}

// Sends one event per id, so a task with two encoders gives two. The tracker is fetched once and
// held for the whole list.
void StatisticsHandler::OnTranscodingTaskCompositionCreated(const std::string&, const std::vector<std::string>& ids)
{
    const Tracker tracker = GetTracker();
    if (!tracker)
        return;
    for (const std::string& id : ids) {
        Parameters parameters;
        // An id of "abc_CODEC_ID_x" is sent as "abc". Without the marker, find gives npos and
        // substr keeps the whole id.
        parameters[KEY_ENCODER_ID] = id.substr(0, id.find(kCodecIdMarker));
        tracker->ReportEvent(NAME_ENCODER_CREATED, parameters);
    }
}

// The tracker is switched before the change is handled, so an event about the same change already
// meets the new state: after consent is withdrawn GetTracker gives null and nothing more goes out.
// An empty oldValue means that the key had no value before this write.
void StatisticsHandler::SettingChangedBool(const std::string& key, bool value, const boost::optional<bool>& oldValue)
{
    GuardSlot(kOwner, "record a changed setting", [&] {
        // The user's consent counts at once, both ways.
        if (key == Settings::sendStatistics)
            ApplicationBeacon::SetEnabled(value);
        HandleSettingChanged(key, QVariant(value), Flag(value), !oldValue);
    });
}

void StatisticsHandler::SettingChangedInt(const std::string& key, int value, const boost::optional<int>& oldValue)
{
    GuardSlot(kOwner, "record a changed setting",
              [&] { HandleSettingChanged(key, QVariant(value), std::to_string(value), !oldValue); });
}

// QVariant has no constructor for std::string, so the value is wrapped as a custom type, the same
// way a string default in the table must be for the two to compare equal.
void StatisticsHandler::SettingChangedString(const std::string& key, const std::string& value,
                                             const boost::optional<std::string>& oldValue)
{
    GuardSlot(kOwner, "record a changed setting",
              [&] { HandleSettingChanged(key, QVariant::fromValue(value), value, !oldValue); });
}

void StatisticsHandler::SettingChangedInt64(const std::string& key, long long value,
                                            const boost::optional<long long>& oldValue)
{
    GuardSlot(kOwner, "record a changed setting", [&] {
        HandleSettingChanged(key, QVariant(static_cast<qlonglong>(value)), std::to_string(value), !oldValue);
    });
}

// std::to_string would print six decimals, turning 0.0000001 into "0.000000", and would follow the
// C locale; DoubleText avoids both.
void StatisticsHandler::SettingChangedDouble(const std::string& key, double value,
                                             const boost::optional<double>& oldValue)
{
    GuardSlot(kOwner, "record a changed setting",
              [&] { HandleSettingChanged(key, QVariant(value), DoubleText(value), !oldValue); });
}

// Takes the value twice: as a QVariant to compare with the default, and as the text to send. For a
// watched key whose default is true, a first write of true is silent and a first write of false is
// sent. A later change back to true is sent as well, since an old value exists by then.
void StatisticsHandler::HandleSettingChanged(const std::string& key, const QVariant& value, const std::string& text,
                                             bool noOldValue)
{
    const auto watched = s_watchingPreferences.find(key);
    if (watched == s_watchingPreferences.end())
        return;
    // A first write of the default changes nothing the user chose.
    if (noOldValue && value == watched->second.first)
        return;
    // The event carries the statistics key from the table, not the name the settings store uses.
    TrackSettingChanged(watched->second.second, text);
}

// The tracker is asked for only at this point, after the filtering, so writes of unwatched
// settings never reach it.
void StatisticsHandler::TrackSettingChanged(const std::string& statisticsKey, const std::string& value)
{
    const Tracker tracker = GetTracker();
    if (!tracker)
        return;
    Parameters parameters;
    parameters[statisticsKey] = value;
    tracker->ReportEvent(NAME_PREF_CHANGE, parameters);
}
