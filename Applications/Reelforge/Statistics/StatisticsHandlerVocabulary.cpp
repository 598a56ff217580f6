/*
 * Holds the fixed texts of the usage statistics and the two tables that lead from the program's
 * own values to them. An event takes its name from the NAME_ group, its parameter keys from the
 * KEY_ group and, where the value comes from a fixed set, the value from the VAR_ group. The error
 * table turns a transcoding error code into such a value. The preference table gives, for a
 * settings key, the default to compare with and the parameter key to send. A static object of
 * another source file must not read them while it is built, since C++ leaves the order between
 * source files open.
 */
#include "Applications/Reelforge/Statistics/StatisticsHandler.h"

#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"

// The texts of the usage events, written out in full, as the recorded lines carry them.

const std::string StatisticsHandler::NAME_TRANSCODING_SUCCESS = "TRANSCODING_SUCCESS";
// Also the event of a completion whose item is neither converted nor failed; it then goes out
// without a TRANSCODING_ERROR parameter.
const std::string StatisticsHandler::NAME_TRANSCODING_FAILED = "TRANSCODING_FAILED";
// Covers two item statuses, told apart by REASON: a failed open sends BAD_FILE with the file
// extension, a damaged or DRM file sends DRM_FILE without it.
const std::string StatisticsHandler::NAME_FILE_NOT_OPEN = "FILE_NOT_OPEN";
const std::string StatisticsHandler::NAME_FILE_COPY_PROTECTED = "FILE_COPY_PROTECTED";
const std::string StatisticsHandler::NAME_ENCODER_CREATED = "ENCODER_CREATED";
// A start sends either this or APP_FIRST_START, not both, so the number of starts is the sum of
// the two.
const std::string StatisticsHandler::NAME_APP_EVERY_START = "APP_EVERY_START";
const std::string StatisticsHandler::NAME_APP_FIRST_START = "APP_FIRST_START";
const std::string StatisticsHandler::NAME_FILE_ADDED = "FILE_ADDED";
const std::string StatisticsHandler::NAME_CONVERT_CLICKED = "CONVERT_CLICKED";
// The result of an export has no KEY_ constant: the name of the export module is itself the key,
// as in iTunes=SUCCESS.
const std::string StatisticsHandler::NAME_EXPORT = "EXPORT";
// Carries one parameter, whose key is the text paired with the default in s_watchingPreferences.
const std::string StatisticsHandler::NAME_PREF_CHANGE = "PREF_CHANGE";

// The value can name several containers in one text, such as matroska,webm, so a comma in it does
// not separate parameters.
const std::string StatisticsHandler::KEY_INPUT_FORMAT = "INPUT_FORMAT";
// Takes the id of a built-in preset; a user's own preset is sent as VAR_USER_PRESET instead of its
// id.
const std::string StatisticsHandler::KEY_PRESET_ID = "PRESET_ID";
const std::string StatisticsHandler::KEY_OUTPUT_VIDEO_CODEC = "OUTPUT_VIDEO_CODEC";
const std::string StatisticsHandler::KEY_OUTPUT_AUDIO_CODEC = "OUTPUT_AUDIO_CODEC";
const std::string StatisticsHandler::KEY_OUTPUT_FORMAT = "OUTPUT_FORMAT";
const std::string StatisticsHandler::KEY_CONTROLLER_CUT = "CONTROLLER_CUT";
// Like the flags for a cut, a colour balance and external subtitles, this is sent as YES or left
// out; an absent key means no.
const std::string StatisticsHandler::KEY_EFFECT_ROTATE = "EFFECT_ROTATE";
const std::string StatisticsHandler::KEY_EFFECT_COLOR_BALANCE = "EFFECT_COLOR_BALANCE";
// Present with YES for a DVD and absent for a file, so a reader must not expect a NO.
const std::string StatisticsHandler::KEY_DVD_INPUT = "DVD_INPUT";
// Takes one of the VAR_ACCELERATION_ texts; a number that matches none of them is sent as NONE.
const std::string StatisticsHandler::KEY_ACCELERATION_FLAG = "ACCELERATION_FLAG";
const std::string StatisticsHandler::KEY_EXTERNAL_SUBTITLES = "EXTERNAL_SUBTITLES";
const std::string StatisticsHandler::KEY_INPUT_AUDIO_TRACK_COUNT = "INPUT_AUDIO_TRACK_COUNT";
const std::string StatisticsHandler::KEY_INPUT_VIDEO_TRACK_COUNT = "INPUT_VIDEO_TRACK_COUNT";
const std::string StatisticsHandler::KEY_INPUT_SUBTITLE_TRACK_COUNT = "INPUT_SUBTITLE_TRACK_COUNT";
const std::string StatisticsHandler::KEY_REASON = "REASON";
const std::string StatisticsHandler::KEY_FILE_EXTENSION = "FILE_EXTENSION";
// Filled from s_errorDescriptions. A code without a row there, such as UNKNOWN_CONVERSION_ERROR,
// leaves the parameter out, so a new error code needs a row to be told apart.
const std::string StatisticsHandler::KEY_TRANSCODING_ERROR = "TRANSCODING_ERROR";
const std::string StatisticsHandler::KEY_ENCODER_ID = "ENCODER_ID";
const std::string StatisticsHandler::KEY_APP_LANGUAGE = "APP_LANGUAGE";
const std::string StatisticsHandler::KEY_APP_THEME = "APP_THEME";
// For a joined output this counts the selected items: of three items with one deselected it is 2.
const std::string StatisticsHandler::KEY_ITEM_COUNT = "ITEM_COUNT";
const std::string StatisticsHandler::KEY_JOIN_MODE = "JOIN_MODE";
// A preference key like this one has an effect through its row in s_watchingPreferences, which
// ties it to a settings key and a default; the constant alone makes no setting watched.
const std::string StatisticsHandler::KEY_UPDATE_CHECKING = "UPDATE_CHECKING";
const std::string StatisticsHandler::KEY_OVERWRITE_OUTPUT_FILES = "OVERWRITE_OUTPUT_FILES";
const std::string StatisticsHandler::KEY_OPEN_OUTPUT_FOLDER = "OPEN_OUTPUT_FOLDER";
const std::string StatisticsHandler::KEY_PLAY_SOUND_AFTER_CONVERSION = "PLAY_SOUND_AFTER_CONVERSION";
const std::string StatisticsHandler::KEY_SHOW_HINTS_AND_TIPS = "KEY_SHOW_HINTS_AND_TIPS";
// Belongs to the setting losslessConversion, which the text does not show.
const std::string StatisticsHandler::KEY_VELOCAST_ENABLED = "VELOCAST_ENABLED";
// Sent at the start as YES or NO. IM_HW_ENABLED accompanies a YES and is left out after a NO; the
// two CUDA keys work the same way.
const std::string StatisticsHandler::KEY_IM_HW_AVAILABLE = "IM_HW_AVAILABLE";
const std::string StatisticsHandler::KEY_CUDA_AVAILABLE = "CUDA_AVAILABLE";
const std::string StatisticsHandler::KEY_IM_HW_ENABLED = "IM_HW_ENABLED";
const std::string StatisticsHandler::KEY_CUDA_ENABLED = "CUDA_ENABLED";
// The recorded text is PLAYER_MODE, unlike the constant's name, and its value is the setting's
// number, such as 0.
const std::string StatisticsHandler::KEY_SCREENBOX_MODE = "PLAYER_MODE";

const std::string StatisticsHandler::VAR_YES = "YES";
const std::string StatisticsHandler::VAR_NO = "NO";
// The middle answer, for a group of encoders of which the policies allow some and disable others.
const std::string StatisticsHandler::VAR_PARTIALLY = "PARTIALLY";
const std::string StatisticsHandler::VAR_SUCCESS = "SUCCESS";
const std::string StatisticsHandler::VAR_ERROR = "ERROR";
const std::string StatisticsHandler::VAR_USER_PRESET = "CUSTOM";
const std::string StatisticsHandler::VAR_BAD_FILE = "BAD_FILE";
const std::string StatisticsHandler::VAR_DRM_FILE = "DRM_FILE";
const std::string StatisticsHandler::VAR_ACCELERATION_NONE = "NONE";
const std::string StatisticsHandler::VAR_ACCELERATION_VELOCAST = "VELOCAST";
const std::string StatisticsHandler::VAR_ACCELERATION_IM_HW = "IM_HW";
const std::string StatisticsHandler::VAR_ACCELERATION_IM_SW = "IM_SW";
const std::string StatisticsHandler::VAR_ACCELERATION_CUDA = "CUDA";

// The texts from here to VAR_SOURCE_FILE_IO_ERROR match the 24 rows of s_errorDescriptions one to
// one. The map sorts itself by error code, so the place of a row in the list does not matter.
const std::string StatisticsHandler::VAR_NO_ELIGIBLE_STREAMS = "NO_ELIGIBLE_STREAMS";
const std::string StatisticsHandler::VAR_UNSUPPORTED_MEDIA_TYPE = "UNSUPPORTED_MEDIA_TYPE";
const std::string StatisticsHandler::VAR_DATAHELPER_UNAVAILABLE = "DATAHELPER_UNAVAILABLE";
const std::string StatisticsHandler::VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT = "UNSUPPORTED_STREAM_TYPE_BY_FORMAT";
const std::string StatisticsHandler::VAR_TOO_MANY_STREAMS_FOR_FORMAT = "TOO_MANY_STREAMS_FOR_FORMAT";
const std::string StatisticsHandler::VAR_UNSUPPORTED_CODEC_BY_FORMAT = "UNSUPPORTED_CODEC_BY_FORMAT";
const std::string StatisticsHandler::VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET =
    "NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET";
const std::string StatisticsHandler::VAR_ENCODER_NOT_EXISTS = "ENCODER_NOT_EXISTS";
const std::string StatisticsHandler::VAR_DECODER_NOT_EXISTS = "DECODER_NOT_EXISTS";
const std::string StatisticsHandler::VAR_ALL_ENCODERS_DISABLED = "ALL_ENCODERS_DISABLED";
const std::string StatisticsHandler::VAR_ALL_DECODERS_DISABLED = "ALL_DECODERS_DISABLED";
const std::string StatisticsHandler::VAR_TRANSCODING_EXCEPTION = "TRANSCODING_EXCEPTION";
const std::string StatisticsHandler::VAR_OUT_OF_MEMORY = "OUT_OF_MEMORY";
const std::string StatisticsHandler::VAR_IPC_ERROR = "IPC_ERROR";
const std::string StatisticsHandler::VAR_INTERNAL_ERROR = "INTERNAL_ERROR";
const std::string StatisticsHandler::VAR_OPERATION_ABORTED = "OPERATION_ABORTED";
// Names the error code of a failed conversion; the event FILE_COPY_PROTECTED comes from an item's
// status instead.
const std::string StatisticsHandler::VAR_COPY_PROTECTED_MEDIA = "COPY_PROTECTED_MEDIA";
const std::string StatisticsHandler::VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN = "INCONSISTENT_VIDEO_STREAMS_FOR_JOIN";
const std::string StatisticsHandler::VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN = "INCONSISTENT_AUDIO_STREAMS_FOR_JOIN";
const std::string StatisticsHandler::VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN = "NO_VIDEO_STREAMS_FOR_VIDEO_JOIN";
const std::string StatisticsHandler::VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN = "NO_AUDIO_STREAMS_FOR_AUDIO_JOIN";
const std::string StatisticsHandler::VAR_NOT_ENOUGH_FILES_FOR_JOIN = "NOT_ENOUGH_FILES_FOR_JOIN";
const std::string StatisticsHandler::VAR_CAN_NOT_CREATE_OUTPUT_FILE = "CAN_NOT_CREATE_OUTPUT_FILE";
const std::string StatisticsHandler::VAR_SOURCE_FILE_IO_ERROR = "SOURCE_FILE_IO_ERROR";

// Built after the constants above, which this file defines first.
const boost::container::flat_map<Ordane::Proc::TranscodingErrors, std::string>
    StatisticsHandler::s_errorDescriptions = {
        {Ordane::Proc::NO_ELIGIBLE_STREAMS, VAR_NO_ELIGIBLE_STREAMS},
        {Ordane::Proc::UNSUPPORTED_MEDIA_TYPE, VAR_UNSUPPORTED_MEDIA_TYPE},
        {Ordane::Proc::DATAHELPER_UNAVAILABLE, VAR_DATAHELPER_UNAVAILABLE},
        {Ordane::Proc::UNSUPPORTED_STREAM_TYPE_BY_FORMAT, VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT},
        {Ordane::Proc::TOO_MANY_STREAMS_FOR_FORMAT, VAR_TOO_MANY_STREAMS_FOR_FORMAT},
        {Ordane::Proc::UNSUPPORTED_CODEC_BY_FORMAT, VAR_UNSUPPORTED_CODEC_BY_FORMAT},
        {Ordane::Proc::NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET},
        {Ordane::Proc::ENCODER_NOT_EXISTS, VAR_ENCODER_NOT_EXISTS},
        {Ordane::Proc::DECODER_NOT_EXISTS, VAR_DECODER_NOT_EXISTS},
        {Ordane::Proc::ALL_ENCODERS_DISABLED, VAR_ALL_ENCODERS_DISABLED},
        {Ordane::Proc::ALL_DECODERS_DISABLED, VAR_ALL_DECODERS_DISABLED},
        {Ordane::Proc::TRANSCODING_EXCEPTION, VAR_TRANSCODING_EXCEPTION},
        {Ordane::Proc::OUT_OF_MEMORY, VAR_OUT_OF_MEMORY},
        {Ordane::Proc::IPC_ERROR, VAR_IPC_ERROR},
        {Ordane::Proc::INTERNAL_ERROR, VAR_INTERNAL_ERROR},
        {Ordane::Proc::OPERATION_ABORTED, VAR_OPERATION_ABORTED},
        {Ordane::Proc::COPY_PROTECTED_MEDIA, VAR_COPY_PROTECTED_MEDIA},
        {Ordane::Proc::INCONSISTENT_VIDEO_STREAMS_FOR_JOIN, VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN},
        {Ordane::Proc::INCONSISTENT_AUDIO_STREAMS_FOR_JOIN, VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN},
        {Ordane::Proc::NO_VIDEO_STREAMS_FOR_VIDEO_JOIN, VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN},
        {Ordane::Proc::NO_AUDIO_STREAMS_FOR_AUDIO_JOIN, VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN},
        {Ordane::Proc::NOT_ENOUGH_FILES_FOR_JOIN, VAR_NOT_ENOUGH_FILES_FOR_JOIN},
        {Ordane::Proc::CAN_NOT_CREATE_OUTPUT_FILE, VAR_CAN_NOT_CREATE_OUTPUT_FILE},
        {Ordane::Proc::SOURCE_FILE_IO_ERROR, VAR_SOURCE_FILE_IO_ERROR},
};

// The keys and defaults are copies: the framework's are built when its library loads, before this program's, and
// the engine's header constants where this file includes them, before this table.
const boost::container::flat_map<std::string, std::pair<QVariant, std::string>>
    StatisticsHandler::s_watchingPreferences = {
        {Ordane::Gui::ISettingsManager::KEY_AUTOUPDATE,
         {QVariant(Ordane::Gui::ISettingsManager::DEFAULT_AUTOUPDATE), KEY_UPDATE_CHECKING}},
        {Ordane::Gui::LookAndFeelManager::locale,
         {QVariant::fromValue(Ordane::Gui::LookAndFeelManager::localeDefault), KEY_APP_LANGUAGE}},
        {Ordane::Gui::LookAndFeelManager::theme,
         {QVariant::fromValue(Ordane::Gui::LookAndFeelManager::themeDefault), KEY_APP_THEME}},
        {Settings::overWriteExistingFiles,
         {QVariant(Settings::overWriteExistingFilesDefault), KEY_OVERWRITE_OUTPUT_FILES}},
        {Settings::openFoldersAfterConversion,
         {QVariant(Settings::openFoldersAfterConversionDefault), KEY_OPEN_OUTPUT_FOLDER}},
        {Settings::playSoundAfterConversion,
         {QVariant(Settings::playSoundAfterConversionDefault), KEY_PLAY_SOUND_AFTER_CONVERSION}},
        {Settings::walkthroughEnabled, {QVariant(Settings::walkthroughEnabledDefault), KEY_SHOW_HINTS_AND_TIPS}},
        {Settings::losslessConversion, {QVariant(Settings::losslessConversionDefault), KEY_VELOCAST_ENABLED}},
        {Settings::screenboxMode, {QVariant(Settings::screenboxModeOutput), KEY_SCREENBOX_MODE}},
};

// Maps how much of a group is selected to NO, PARTIALLY or YES, with the state's number as the
// index. The result refers to a static constant, so it stays valid after the call.
const std::string& StatisticsHandler::SelectionStateToVar(SelectionState state)
{
    // The lookup needs the enumerators in this order, from SELECTION_NONE as 0 to SELECTION_ALL as
    // 2; a state added between them needs an entry here too. Pointers stand in the array because
    // it cannot hold references.
    static const std::string* const texts[] = {&VAR_NO, &VAR_PARTIALLY, &VAR_YES};
    const int index = static_cast<int>(state);
    // The range is tested before the lookup, so a number from outside the enumeration, say 5,
    // yields NO instead of reading past the three entries.
    return index >= SELECTION_NONE && index <= SELECTION_ALL ? *texts[index] : VAR_NO;
}
