#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QVariant>

#include "Applications/Reelforge/Statistics/StatisticsHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"

namespace {

// Every fixed text of the usage events, written out as the recorded lines are read.
struct Text {
    const char* constant;
    const std::string& value;
    const char* expected;
};

const Text kTexts[] = {
    {"NAME_TRANSCODING_SUCCESS", StatisticsHandler::NAME_TRANSCODING_SUCCESS, "TRANSCODING_SUCCESS"},
    {"NAME_TRANSCODING_FAILED", StatisticsHandler::NAME_TRANSCODING_FAILED, "TRANSCODING_FAILED"},
    {"NAME_FILE_NOT_OPEN", StatisticsHandler::NAME_FILE_NOT_OPEN, "FILE_NOT_OPEN"},
    {"NAME_FILE_COPY_PROTECTED", StatisticsHandler::NAME_FILE_COPY_PROTECTED, "FILE_COPY_PROTECTED"},
    {"NAME_ENCODER_CREATED", StatisticsHandler::NAME_ENCODER_CREATED, "ENCODER_CREATED"},
    {"NAME_APP_EVERY_START", StatisticsHandler::NAME_APP_EVERY_START, "APP_EVERY_START"},
    {"NAME_APP_FIRST_START", StatisticsHandler::NAME_APP_FIRST_START, "APP_FIRST_START"},
    {"NAME_FILE_ADDED", StatisticsHandler::NAME_FILE_ADDED, "FILE_ADDED"},
    {"NAME_CONVERT_CLICKED", StatisticsHandler::NAME_CONVERT_CLICKED, "CONVERT_CLICKED"},
    {"NAME_EXPORT", StatisticsHandler::NAME_EXPORT, "EXPORT"},
    {"NAME_PREF_CHANGE", StatisticsHandler::NAME_PREF_CHANGE, "PREF_CHANGE"},
    {"KEY_INPUT_FORMAT", StatisticsHandler::KEY_INPUT_FORMAT, "INPUT_FORMAT"},
    {"KEY_PRESET_ID", StatisticsHandler::KEY_PRESET_ID, "PRESET_ID"},
    {"KEY_OUTPUT_VIDEO_CODEC", StatisticsHandler::KEY_OUTPUT_VIDEO_CODEC, "OUTPUT_VIDEO_CODEC"},
    {"KEY_OUTPUT_AUDIO_CODEC", StatisticsHandler::KEY_OUTPUT_AUDIO_CODEC, "OUTPUT_AUDIO_CODEC"},
    {"KEY_OUTPUT_FORMAT", StatisticsHandler::KEY_OUTPUT_FORMAT, "OUTPUT_FORMAT"},
    {"KEY_CONTROLLER_CUT", StatisticsHandler::KEY_CONTROLLER_CUT, "CONTROLLER_CUT"},
    {"KEY_EFFECT_ROTATE", StatisticsHandler::KEY_EFFECT_ROTATE, "EFFECT_ROTATE"},
    {"KEY_EFFECT_COLOR_BALANCE", StatisticsHandler::KEY_EFFECT_COLOR_BALANCE, "EFFECT_COLOR_BALANCE"},
    {"KEY_DVD_INPUT", StatisticsHandler::KEY_DVD_INPUT, "DVD_INPUT"},
    {"KEY_ACCELERATION_FLAG", StatisticsHandler::KEY_ACCELERATION_FLAG, "ACCELERATION_FLAG"},
    {"KEY_EXTERNAL_SUBTITLES", StatisticsHandler::KEY_EXTERNAL_SUBTITLES, "EXTERNAL_SUBTITLES"},
    {"KEY_INPUT_AUDIO_TRACK_COUNT", StatisticsHandler::KEY_INPUT_AUDIO_TRACK_COUNT, "INPUT_AUDIO_TRACK_COUNT"},
    {"KEY_INPUT_VIDEO_TRACK_COUNT", StatisticsHandler::KEY_INPUT_VIDEO_TRACK_COUNT, "INPUT_VIDEO_TRACK_COUNT"},
    {"KEY_INPUT_SUBTITLE_TRACK_COUNT", StatisticsHandler::KEY_INPUT_SUBTITLE_TRACK_COUNT, "INPUT_SUBTITLE_TRACK_COUNT"},
    {"KEY_REASON", StatisticsHandler::KEY_REASON, "REASON"},
    {"KEY_FILE_EXTENSION", StatisticsHandler::KEY_FILE_EXTENSION, "FILE_EXTENSION"},
    {"KEY_TRANSCODING_ERROR", StatisticsHandler::KEY_TRANSCODING_ERROR, "TRANSCODING_ERROR"},
    {"KEY_ENCODER_ID", StatisticsHandler::KEY_ENCODER_ID, "ENCODER_ID"},
    {"KEY_APP_LANGUAGE", StatisticsHandler::KEY_APP_LANGUAGE, "APP_LANGUAGE"},
    {"KEY_APP_THEME", StatisticsHandler::KEY_APP_THEME, "APP_THEME"},
    {"KEY_ITEM_COUNT", StatisticsHandler::KEY_ITEM_COUNT, "ITEM_COUNT"},
    {"KEY_JOIN_MODE", StatisticsHandler::KEY_JOIN_MODE, "JOIN_MODE"},
    {"KEY_UPDATE_CHECKING", StatisticsHandler::KEY_UPDATE_CHECKING, "UPDATE_CHECKING"},
    {"KEY_OVERWRITE_OUTPUT_FILES", StatisticsHandler::KEY_OVERWRITE_OUTPUT_FILES, "OVERWRITE_OUTPUT_FILES"},
    {"KEY_OPEN_OUTPUT_FOLDER", StatisticsHandler::KEY_OPEN_OUTPUT_FOLDER, "OPEN_OUTPUT_FOLDER"},
    {"KEY_PLAY_SOUND_AFTER_CONVERSION", StatisticsHandler::KEY_PLAY_SOUND_AFTER_CONVERSION, "PLAY_SOUND_AFTER_CONVERSION"},
    {"KEY_SHOW_HINTS_AND_TIPS", StatisticsHandler::KEY_SHOW_HINTS_AND_TIPS, "KEY_SHOW_HINTS_AND_TIPS"},
    {"KEY_VELOCAST_ENABLED", StatisticsHandler::KEY_VELOCAST_ENABLED, "VELOCAST_ENABLED"},
    {"KEY_IM_HW_AVAILABLE", StatisticsHandler::KEY_IM_HW_AVAILABLE, "IM_HW_AVAILABLE"},
    {"KEY_CUDA_AVAILABLE", StatisticsHandler::KEY_CUDA_AVAILABLE, "CUDA_AVAILABLE"},
    {"KEY_IM_HW_ENABLED", StatisticsHandler::KEY_IM_HW_ENABLED, "IM_HW_ENABLED"},
    {"KEY_CUDA_ENABLED", StatisticsHandler::KEY_CUDA_ENABLED, "CUDA_ENABLED"},
    {"KEY_SCREENBOX_MODE", StatisticsHandler::KEY_SCREENBOX_MODE, "PLAYER_MODE"},
    {"VAR_YES", StatisticsHandler::VAR_YES, "YES"},
    {"VAR_NO", StatisticsHandler::VAR_NO, "NO"},
    {"VAR_PARTIALLY", StatisticsHandler::VAR_PARTIALLY, "PARTIALLY"},
    {"VAR_SUCCESS", StatisticsHandler::VAR_SUCCESS, "SUCCESS"},
    {"VAR_ERROR", StatisticsHandler::VAR_ERROR, "ERROR"},
    {"VAR_USER_PRESET", StatisticsHandler::VAR_USER_PRESET, "CUSTOM"},
    {"VAR_BAD_FILE", StatisticsHandler::VAR_BAD_FILE, "BAD_FILE"},
    {"VAR_DRM_FILE", StatisticsHandler::VAR_DRM_FILE, "DRM_FILE"},
    {"VAR_ACCELERATION_NONE", StatisticsHandler::VAR_ACCELERATION_NONE, "NONE"},
    {"VAR_ACCELERATION_VELOCAST", StatisticsHandler::VAR_ACCELERATION_VELOCAST, "VELOCAST"},
    {"VAR_ACCELERATION_IM_HW", StatisticsHandler::VAR_ACCELERATION_IM_HW, "IM_HW"},
    {"VAR_ACCELERATION_IM_SW", StatisticsHandler::VAR_ACCELERATION_IM_SW, "IM_SW"},
    {"VAR_ACCELERATION_CUDA", StatisticsHandler::VAR_ACCELERATION_CUDA, "CUDA"},
    {"VAR_NO_ELIGIBLE_STREAMS", StatisticsHandler::VAR_NO_ELIGIBLE_STREAMS, "NO_ELIGIBLE_STREAMS"},
    {"VAR_UNSUPPORTED_MEDIA_TYPE", StatisticsHandler::VAR_UNSUPPORTED_MEDIA_TYPE, "UNSUPPORTED_MEDIA_TYPE"},
    {"VAR_DATAHELPER_UNAVAILABLE", StatisticsHandler::VAR_DATAHELPER_UNAVAILABLE, "DATAHELPER_UNAVAILABLE"},
    {"VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT", StatisticsHandler::VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT, "UNSUPPORTED_STREAM_TYPE_BY_FORMAT"},
    {"VAR_TOO_MANY_STREAMS_FOR_FORMAT", StatisticsHandler::VAR_TOO_MANY_STREAMS_FOR_FORMAT, "TOO_MANY_STREAMS_FOR_FORMAT"},
    {"VAR_UNSUPPORTED_CODEC_BY_FORMAT", StatisticsHandler::VAR_UNSUPPORTED_CODEC_BY_FORMAT, "UNSUPPORTED_CODEC_BY_FORMAT"},
    {"VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET", StatisticsHandler::VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, "NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET"},
    {"VAR_ENCODER_NOT_EXISTS", StatisticsHandler::VAR_ENCODER_NOT_EXISTS, "ENCODER_NOT_EXISTS"},
    {"VAR_DECODER_NOT_EXISTS", StatisticsHandler::VAR_DECODER_NOT_EXISTS, "DECODER_NOT_EXISTS"},
    {"VAR_ALL_ENCODERS_DISABLED", StatisticsHandler::VAR_ALL_ENCODERS_DISABLED, "ALL_ENCODERS_DISABLED"},
    {"VAR_ALL_DECODERS_DISABLED", StatisticsHandler::VAR_ALL_DECODERS_DISABLED, "ALL_DECODERS_DISABLED"},
    {"VAR_TRANSCODING_EXCEPTION", StatisticsHandler::VAR_TRANSCODING_EXCEPTION, "TRANSCODING_EXCEPTION"},
    {"VAR_OUT_OF_MEMORY", StatisticsHandler::VAR_OUT_OF_MEMORY, "OUT_OF_MEMORY"},
    {"VAR_IPC_ERROR", StatisticsHandler::VAR_IPC_ERROR, "IPC_ERROR"},
    {"VAR_INTERNAL_ERROR", StatisticsHandler::VAR_INTERNAL_ERROR, "INTERNAL_ERROR"},
    {"VAR_OPERATION_ABORTED", StatisticsHandler::VAR_OPERATION_ABORTED, "OPERATION_ABORTED"},
    {"VAR_COPY_PROTECTED_MEDIA", StatisticsHandler::VAR_COPY_PROTECTED_MEDIA, "COPY_PROTECTED_MEDIA"},
    {"VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN", StatisticsHandler::VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN, "INCONSISTENT_VIDEO_STREAMS_FOR_JOIN"},
    {"VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN", StatisticsHandler::VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN, "INCONSISTENT_AUDIO_STREAMS_FOR_JOIN"},
    {"VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN", StatisticsHandler::VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN, "NO_VIDEO_STREAMS_FOR_VIDEO_JOIN"},
    {"VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN", StatisticsHandler::VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN, "NO_AUDIO_STREAMS_FOR_AUDIO_JOIN"},
    {"VAR_NOT_ENOUGH_FILES_FOR_JOIN", StatisticsHandler::VAR_NOT_ENOUGH_FILES_FOR_JOIN, "NOT_ENOUGH_FILES_FOR_JOIN"},
    {"VAR_CAN_NOT_CREATE_OUTPUT_FILE", StatisticsHandler::VAR_CAN_NOT_CREATE_OUTPUT_FILE, "CAN_NOT_CREATE_OUTPUT_FILE"},
    {"VAR_SOURCE_FILE_IO_ERROR", StatisticsHandler::VAR_SOURCE_FILE_IO_ERROR, "SOURCE_FILE_IO_ERROR"},
};

TEST(StatisticsVocabulary, EveryTextIsWrittenCharacterForCharacter)
{
    for (const Text& text : kTexts) {
        SCOPED_TRACE(text.constant);
        EXPECT_EQ(text.value, text.expected);
    }
}

TEST(StatisticsVocabulary, TheErrorNamesAreThoseOfCodesOneToTwentyFourInOrder)
{
    const std::vector<std::string> names = {
        "NO_ELIGIBLE_STREAMS",
        "UNSUPPORTED_MEDIA_TYPE",
        "DATAHELPER_UNAVAILABLE",
        "UNSUPPORTED_STREAM_TYPE_BY_FORMAT",
        "TOO_MANY_STREAMS_FOR_FORMAT",
        "UNSUPPORTED_CODEC_BY_FORMAT",
        "NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET",
        "ENCODER_NOT_EXISTS",
        "DECODER_NOT_EXISTS",
        "ALL_ENCODERS_DISABLED",
        "ALL_DECODERS_DISABLED",
        "TRANSCODING_EXCEPTION",
        "OUT_OF_MEMORY",
        "IPC_ERROR",
        "INTERNAL_ERROR",
        "OPERATION_ABORTED",
        "COPY_PROTECTED_MEDIA",
        "INCONSISTENT_VIDEO_STREAMS_FOR_JOIN",
        "INCONSISTENT_AUDIO_STREAMS_FOR_JOIN",
        "NO_VIDEO_STREAMS_FOR_VIDEO_JOIN",
        "NO_AUDIO_STREAMS_FOR_AUDIO_JOIN",
        "NOT_ENOUGH_FILES_FOR_JOIN",
        "CAN_NOT_CREATE_OUTPUT_FILE",
        "SOURCE_FILE_IO_ERROR",
    };
    ASSERT_EQ(StatisticsHandler::s_errorDescriptions.size(), names.size());
    for (std::size_t code = 1; code <= names.size(); ++code) {
        SCOPED_TRACE(code);
        const auto found =
            StatisticsHandler::s_errorDescriptions.find(static_cast<Ordane::Proc::TranscodingErrors>(code));
        ASSERT_NE(found, StatisticsHandler::s_errorDescriptions.end());
        EXPECT_EQ(found->second, names[code - 1]);
    }
    // No failure, the engine's unknown error and a value outside the codes have no name.
    for (const int code : {0, 25, -1}) {
        EXPECT_EQ(StatisticsHandler::s_errorDescriptions.count(static_cast<Ordane::Proc::TranscodingErrors>(code)), 0u)
            << code;
    }
}

struct Watched {
    const std::string& settingsKey;
    QVariant defaultValue;
    const char* statisticsKey;
};

TEST(StatisticsVocabulary, TheNineWatchedPreferencesCarryTheirDefaultsInTheirObserversTypes)
{
    using Ordane::Gui::ISettingsManager;
    using Ordane::Gui::LookAndFeelManager;
    const Watched watched[] = {
        {ISettingsManager::KEY_AUTOUPDATE, QVariant(ISettingsManager::DEFAULT_AUTOUPDATE), "UPDATE_CHECKING"},
        {LookAndFeelManager::locale, QVariant::fromValue(std::string("unknown")), "APP_LANGUAGE"},
        {LookAndFeelManager::theme, QVariant::fromValue(std::string("Light")), "APP_THEME"},
        {Settings::overWriteExistingFiles, QVariant(Settings::overWriteExistingFilesDefault), "OVERWRITE_OUTPUT_FILES"},
        {Settings::openFoldersAfterConversion, QVariant(Settings::openFoldersAfterConversionDefault),
         "OPEN_OUTPUT_FOLDER"},
        {Settings::playSoundAfterConversion, QVariant(Settings::playSoundAfterConversionDefault),
         "PLAY_SOUND_AFTER_CONVERSION"},
        {Settings::walkthroughEnabled, QVariant(Settings::walkthroughEnabledDefault), "KEY_SHOW_HINTS_AND_TIPS"},
        {Settings::losslessConversion, QVariant(Settings::losslessConversionDefault), "VELOCAST_ENABLED"},
        {Settings::screenboxMode, QVariant(Settings::screenboxModeOutput), "PLAYER_MODE"},
    };
    const auto& table = StatisticsHandler::s_watchingPreferences;
    ASSERT_EQ(table.size(), std::size(watched));
    for (const Watched& row : watched) {
        SCOPED_TRACE(row.statisticsKey);
        const auto found = table.find(row.settingsKey);
        ASSERT_NE(found, table.end());
        EXPECT_EQ(found->second.first.metaType(), row.defaultValue.metaType());
        EXPECT_EQ(found->second.first, row.defaultValue);
        EXPECT_EQ(found->second.second, row.statisticsKey);
    }
    // A text of another type, or another value, is no default.
    EXPECT_NE(table.find("locale")->second.first, QVariant(QString("unknown")));
    EXPECT_NE(table.find("theme")->second.first, QVariant::fromValue(std::string("Dark")));
    // Keys compare byte for byte.
    for (const char* key : {"Locale", "THEME", "PlaySoundAfterConversion", "screenboxmode"})
        EXPECT_EQ(table.count(key), 0u) << key;
}

TEST(StatisticsVocabulary, ASelectionStateGivesItsValueAndAnyOtherGivesNo)
{
    const std::pair<int, const char*> states[] = {{0, "NO"}, {1, "PARTIALLY"}, {2, "YES"}, {3, "NO"}, {99, "NO"}};
    for (const auto& state : states) {
        EXPECT_EQ(StatisticsHandler::SelectionStateToVar(static_cast<SelectionState>(state.first)), state.second)
            << state.first;
    }
    EXPECT_EQ(&StatisticsHandler::SelectionStateToVar(SELECTION_PARTIAL), &StatisticsHandler::VAR_PARTIALLY);
}

} // namespace
