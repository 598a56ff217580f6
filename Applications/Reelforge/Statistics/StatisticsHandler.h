#pragma once

// Turns what happens in the program into usage events for the usage tracker: the item model's status changes and
// finished tasks, changes of the watched preferences, and the wiring's calls (the start, the convert click, each
// exported file). Nothing is sent while the tracker is off (no consent), and no event carries a path, a file name,
// a title or a text of the user's: of a file name only its extension.
//
// Threads: the model callbacks run on the engine's threads, the settings observer on the thread that writes a
// setting, the Track... calls on the GUI thread. Made and destroyed on the GUI thread; the destructor returns once
// no callback into the handler runs.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/container/flat_map.hpp>
#include <boost/container/flat_set.hpp>
#include <boost/optional.hpp>
#include <boost/shared_ptr.hpp>

#include <QVariant>

#include "Applications/Reelforge/Preferences/AcceleratorQueries.h"
#include "Gui/Frontkit/Base/StdStringMetaType.h"
#include "Sdk/Mintworks/ITranscoderDataItemInfo.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"
#include "Sdk/Paneline/ISettingsManagerObserver.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"

class TranscoderModel;

namespace Ordane {
namespace Gui {
class ISettingsManager;
} // namespace Gui
} // namespace Ordane

class StatisticsHandler : public virtual ITranscoderModelEvent, virtual Ordane::Gui::ISettingsManagerObserver {
public:
    typedef boost::container::flat_map<std::string, std::string> Parameters;

    // Event names.
    static const std::string NAME_TRANSCODING_SUCCESS;
    static const std::string NAME_TRANSCODING_FAILED;
    static const std::string NAME_FILE_NOT_OPEN;
    static const std::string NAME_FILE_COPY_PROTECTED;
    static const std::string NAME_ENCODER_CREATED;
    static const std::string NAME_APP_EVERY_START;
    static const std::string NAME_APP_FIRST_START;
    static const std::string NAME_FILE_ADDED;
    static const std::string NAME_CONVERT_CLICKED;
    static const std::string NAME_EXPORT;
    static const std::string NAME_PREF_CHANGE;

    // Parameter keys.
    static const std::string KEY_INPUT_FORMAT;
    static const std::string KEY_PRESET_ID;
    static const std::string KEY_OUTPUT_VIDEO_CODEC;
    static const std::string KEY_OUTPUT_AUDIO_CODEC;
    static const std::string KEY_OUTPUT_FORMAT;
    static const std::string KEY_CONTROLLER_CUT;
    static const std::string KEY_EFFECT_ROTATE;
    static const std::string KEY_EFFECT_COLOR_BALANCE;
    static const std::string KEY_DVD_INPUT;
    static const std::string KEY_ACCELERATION_FLAG;
    static const std::string KEY_EXTERNAL_SUBTITLES;
    static const std::string KEY_INPUT_AUDIO_TRACK_COUNT;
    static const std::string KEY_INPUT_VIDEO_TRACK_COUNT;
    static const std::string KEY_INPUT_SUBTITLE_TRACK_COUNT;
    static const std::string KEY_REASON;
    static const std::string KEY_FILE_EXTENSION;
    static const std::string KEY_TRANSCODING_ERROR;
    static const std::string KEY_ENCODER_ID;
    static const std::string KEY_APP_LANGUAGE;
    static const std::string KEY_APP_THEME;
    static const std::string KEY_ITEM_COUNT;
    static const std::string KEY_JOIN_MODE;
    static const std::string KEY_UPDATE_CHECKING;
    static const std::string KEY_OVERWRITE_OUTPUT_FILES;
    static const std::string KEY_OPEN_OUTPUT_FOLDER;
    static const std::string KEY_PLAY_SOUND_AFTER_CONVERSION;
    // "KEY_SHOW_HINTS_AND_TIPS": the text keeps the prefix.
    static const std::string KEY_SHOW_HINTS_AND_TIPS;
    static const std::string KEY_VELOCAST_ENABLED;
    static const std::string KEY_IM_HW_AVAILABLE;
    static const std::string KEY_CUDA_AVAILABLE;
    static const std::string KEY_IM_HW_ENABLED;
    static const std::string KEY_CUDA_ENABLED;
    // "PLAYER_MODE".
    static const std::string KEY_SCREENBOX_MODE;

    // Parameter values.
    static const std::string VAR_YES;
    static const std::string VAR_NO;
    static const std::string VAR_PARTIALLY;
    static const std::string VAR_SUCCESS;
    static const std::string VAR_ERROR;
    static const std::string VAR_USER_PRESET;
    static const std::string VAR_BAD_FILE;
    static const std::string VAR_DRM_FILE;
    static const std::string VAR_ACCELERATION_NONE;
    static const std::string VAR_ACCELERATION_VELOCAST;
    static const std::string VAR_ACCELERATION_IM_HW;
    static const std::string VAR_ACCELERATION_IM_SW;
    static const std::string VAR_ACCELERATION_CUDA;
    // The names of the engine's error codes, each the text of its constant's name after "VAR_".
    static const std::string VAR_NO_ELIGIBLE_STREAMS;
    static const std::string VAR_UNSUPPORTED_MEDIA_TYPE;
    static const std::string VAR_DATAHELPER_UNAVAILABLE;
    static const std::string VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT;
    static const std::string VAR_TOO_MANY_STREAMS_FOR_FORMAT;
    static const std::string VAR_UNSUPPORTED_CODEC_BY_FORMAT;
    static const std::string VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET;
    static const std::string VAR_ENCODER_NOT_EXISTS;
    static const std::string VAR_DECODER_NOT_EXISTS;
    static const std::string VAR_ALL_ENCODERS_DISABLED;
    static const std::string VAR_ALL_DECODERS_DISABLED;
    static const std::string VAR_TRANSCODING_EXCEPTION;
    static const std::string VAR_OUT_OF_MEMORY;
    static const std::string VAR_IPC_ERROR;
    static const std::string VAR_INTERNAL_ERROR;
    static const std::string VAR_OPERATION_ABORTED;
    static const std::string VAR_COPY_PROTECTED_MEDIA;
    static const std::string VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN;
    static const std::string VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN;
    static const std::string VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN;
    static const std::string VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN;
    static const std::string VAR_NOT_ENOUGH_FILES_FOR_JOIN;
    static const std::string VAR_CAN_NOT_CREATE_OUTPUT_FILE;
    static const std::string VAR_SOURCE_FILE_IO_ERROR;

    // Codes 1 to 24; code 0 and every other code have no name.
    static const boost::container::flat_map<Ordane::Proc::TranscodingErrors, std::string> s_errorDescriptions;
    // Settings key to (default, statistics key). Each default is of the type its observer operation delivers (bool,
    // int, std::string), so that it compares equal to a written default.
    static const boost::container::flat_map<std::string, std::pair<QVariant, std::string>> s_watchingPreferences;

    // Registers on the model and on the application's settings store; the model outlives the handler.
    explicit StatisticsHandler(TranscoderModel& model);
    // Unregisters; returns once no model callback runs.
    ~StatisticsHandler() override;
    StatisticsHandler(const StatisticsHandler&) = delete;
    StatisticsHandler& operator=(const StatisticsHandler&) = delete;

    // The wiring's calls, GUI thread. A failure is logged at ERROR and nothing is sent.
    virtual void TrackConvertClicked();
    virtual void TrackExport(const std::string& moduleName, bool success,
                             const boost::container::flat_map<std::string, std::string>& moduleParameters);
    virtual void TrackApplicationStarted(const std::string& theme, const std::string& locale, bool firstLaunch);

    // VAR_NO, VAR_PARTIALLY or VAR_YES; VAR_NO for any other value.
    static const std::string& SelectionStateToVar(SelectionState state);

    // ITranscoderModelEvent: only these three do anything. Engine errors pass to the model, which logs them.
    void OnItemChanged(const std::string& uid) override;
    void OnTranscodingTaskComplete(const std::string& uid) override;
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>& ids) override;

    void OnModelStatusChanged() override {}
    void OnItemAdded(const std::string&) override {}
    void OnItemListAdded(const std::vector<std::string>&) override {}
    void OnItemRemoved(const std::string&) override {}
    void OnItemPresetChanged(const std::string&) override {}
    void OnItemProgressChanged(const std::string&, const Ordane::Progress&) override {}
    void OnTotalProgressChanged(const Ordane::Progress&) override {}
    void OnTranscodingTaskAborted(const std::string&) override {}
    void OnAllTranscodingCompleted(bool, const std::vector<std::string>&) override {}

private:
    // ISettingsManagerObserver. The consent (Settings::sendStatistics) switches the tracker first; a failure is
    // logged at ERROR and nothing is sent, so that the writer's other settings are still written.
    void SettingChangedBool(const std::string& key, bool value, const boost::optional<bool>& oldValue) override;
    void SettingChangedInt(const std::string& key, int value, const boost::optional<int>& oldValue) override;
    void SettingChangedString(const std::string& key, const std::string& value,
                              const boost::optional<std::string>& oldValue) override;
    void SettingChangedByteArray(const std::string&, const std::vector<unsigned char>&,
                                 const boost::optional<std::vector<unsigned char>>&) override
    {
    }
    void SettingChangedInt64(const std::string& key, long long value,
                             const boost::optional<long long>& oldValue) override;
    void SettingChangedDouble(const std::string& key, double value, const boost::optional<double>& oldValue) override;

    void TrackFileAdded(const std::string& uid);
    // Sends PREF_CHANGE when the key is watched, unless a first write gives it its default.
    void HandleSettingChanged(const std::string& key, const QVariant& value, const std::string& text,
                              bool noOldValue);
    void TrackSettingChanged(const std::string& statisticsKey, const std::string& value);

    TranscoderModel& m_model;
    // The application's store, registered on from construction to destruction.
    const boost::shared_ptr<Ordane::Gui::ISettingsManager> m_settings;
    // Guards m_reportedStatuses: the engine may report items from several threads.
    std::mutex m_reportedMutex;
    // Each item's statuses already handled; only grows.
    boost::container::flat_map<std::string, boost::container::flat_set<ITranscoderDataItemInfo::Statuses>>
        m_reportedStatuses;
};
