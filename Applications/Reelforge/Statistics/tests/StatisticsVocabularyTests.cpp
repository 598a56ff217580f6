/*
 * Checks the recorded vocabulary of StatisticsHandler: its string constants, its map of error
 * names, its table of watched preferences and its conversion of selection states. The expected
 * words are literals kept here, so renaming a recorded word in the handler fails a test instead of
 * changing both sides at once. The two table tests compare the size first and then look up each
 * expected entry, so neither a missing nor an extra entry can pass. The tests only read static
 * members and share no changing state, so they can run in any order.
 */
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
    // The constant's identifier as text, used only to label a failure.
    const char* constant;
    // Held by reference, so building the table does not read the string. The text is read when the
    // test runs, after static initialisation, whichever translation unit was initialised first.
    const std::string& value;
    // Compared with the string by content, not by address.
    const char* expected;
};

// The # operator turns the argument into a literal, so TEXT(VAR_YES, "YES") becomes {"VAR_YES",
// StatisticsHandler::VAR_YES, "YES"}. The label therefore cannot drift from the constant that the
// row reads.
#define TEXT(constant, expected) {#constant, StatisticsHandler::constant, expected}

// An expected text cannot be derived from the constant's name by dropping its prefix:
// KEY_SHOW_HINTS_AND_TIPS keeps KEY_ in its text, KEY_SCREENBOX_MODE reads PLAYER_MODE and
// VAR_USER_PRESET reads CUSTOM. A constant newly added to the handler is checked only once it has
// a row here.
const Text kTexts[] = {
    TEXT(NAME_TRANSCODING_SUCCESS, "TRANSCODING_SUCCESS"),
    TEXT(NAME_TRANSCODING_FAILED, "TRANSCODING_FAILED"),
    TEXT(NAME_FILE_NOT_OPEN, "FILE_NOT_OPEN"),
    TEXT(NAME_FILE_COPY_PROTECTED, "FILE_COPY_PROTECTED"),
    TEXT(NAME_ENCODER_CREATED, "ENCODER_CREATED"),
    TEXT(NAME_APP_EVERY_START, "APP_EVERY_START"),
    TEXT(NAME_APP_FIRST_START, "APP_FIRST_START"),
    TEXT(NAME_FILE_ADDED, "FILE_ADDED"),
    TEXT(NAME_CONVERT_CLICKED, "CONVERT_CLICKED"),
    TEXT(NAME_EXPORT, "EXPORT"),
    TEXT(NAME_PREF_CHANGE, "PREF_CHANGE"),
    TEXT(KEY_INPUT_FORMAT, "INPUT_FORMAT"),
    TEXT(KEY_PRESET_ID, "PRESET_ID"),
    TEXT(KEY_OUTPUT_VIDEO_CODEC, "OUTPUT_VIDEO_CODEC"),
    TEXT(KEY_OUTPUT_AUDIO_CODEC, "OUTPUT_AUDIO_CODEC"),
    TEXT(KEY_OUTPUT_FORMAT, "OUTPUT_FORMAT"),
    TEXT(KEY_CONTROLLER_CUT, "CONTROLLER_CUT"),
    TEXT(KEY_EFFECT_ROTATE, "EFFECT_ROTATE"),
    TEXT(KEY_EFFECT_COLOR_BALANCE, "EFFECT_COLOR_BALANCE"),
    TEXT(KEY_DVD_INPUT, "DVD_INPUT"),
    TEXT(KEY_ACCELERATION_FLAG, "ACCELERATION_FLAG"),
    TEXT(KEY_EXTERNAL_SUBTITLES, "EXTERNAL_SUBTITLES"),
    TEXT(KEY_INPUT_AUDIO_TRACK_COUNT, "INPUT_AUDIO_TRACK_COUNT"),
    TEXT(KEY_INPUT_VIDEO_TRACK_COUNT, "INPUT_VIDEO_TRACK_COUNT"),
    TEXT(KEY_INPUT_SUBTITLE_TRACK_COUNT, "INPUT_SUBTITLE_TRACK_COUNT"),
    TEXT(KEY_REASON, "REASON"),
    TEXT(KEY_FILE_EXTENSION, "FILE_EXTENSION"),
    TEXT(KEY_TRANSCODING_ERROR, "TRANSCODING_ERROR"),
    TEXT(KEY_ENCODER_ID, "ENCODER_ID"),
    TEXT(KEY_APP_LANGUAGE, "APP_LANGUAGE"),
    TEXT(KEY_APP_THEME, "APP_THEME"),
    TEXT(KEY_ITEM_COUNT, "ITEM_COUNT"),
    TEXT(KEY_JOIN_MODE, "JOIN_MODE"),
    TEXT(KEY_UPDATE_CHECKING, "UPDATE_CHECKING"),
    TEXT(KEY_OVERWRITE_OUTPUT_FILES, "OVERWRITE_OUTPUT_FILES"),
    TEXT(KEY_OPEN_OUTPUT_FOLDER, "OPEN_OUTPUT_FOLDER"),
    TEXT(KEY_PLAY_SOUND_AFTER_CONVERSION, "PLAY_SOUND_AFTER_CONVERSION"),
    TEXT(KEY_SHOW_HINTS_AND_TIPS, "KEY_SHOW_HINTS_AND_TIPS"),
    TEXT(KEY_VELOCAST_ENABLED, "VELOCAST_ENABLED"),
    TEXT(KEY_IM_HW_AVAILABLE, "IM_HW_AVAILABLE"),
    TEXT(KEY_CUDA_AVAILABLE, "CUDA_AVAILABLE"),
    TEXT(KEY_IM_HW_ENABLED, "IM_HW_ENABLED"),
    TEXT(KEY_CUDA_ENABLED, "CUDA_ENABLED"),
    TEXT(KEY_SCREENBOX_MODE, "PLAYER_MODE"),
    TEXT(VAR_YES, "YES"),
    TEXT(VAR_NO, "NO"),
    TEXT(VAR_PARTIALLY, "PARTIALLY"),
    TEXT(VAR_SUCCESS, "SUCCESS"),
    TEXT(VAR_ERROR, "ERROR"),
    TEXT(VAR_USER_PRESET, "CUSTOM"),
    TEXT(VAR_BAD_FILE, "BAD_FILE"),
    TEXT(VAR_DRM_FILE, "DRM_FILE"),
    TEXT(VAR_ACCELERATION_NONE, "NONE"),
    TEXT(VAR_ACCELERATION_VELOCAST, "VELOCAST"),
    TEXT(VAR_ACCELERATION_IM_HW, "IM_HW"),
    TEXT(VAR_ACCELERATION_IM_SW, "IM_SW"),
    TEXT(VAR_ACCELERATION_CUDA, "CUDA"),
    TEXT(VAR_NO_ELIGIBLE_STREAMS, "NO_ELIGIBLE_STREAMS"),
    TEXT(VAR_UNSUPPORTED_MEDIA_TYPE, "UNSUPPORTED_MEDIA_TYPE"),
    TEXT(VAR_DATAHELPER_UNAVAILABLE, "DATAHELPER_UNAVAILABLE"),
    TEXT(VAR_UNSUPPORTED_STREAM_TYPE_BY_FORMAT, "UNSUPPORTED_STREAM_TYPE_BY_FORMAT"),
    TEXT(VAR_TOO_MANY_STREAMS_FOR_FORMAT, "TOO_MANY_STREAMS_FOR_FORMAT"),
    TEXT(VAR_UNSUPPORTED_CODEC_BY_FORMAT, "UNSUPPORTED_CODEC_BY_FORMAT"),
    TEXT(VAR_NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, "NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET"),
    TEXT(VAR_ENCODER_NOT_EXISTS, "ENCODER_NOT_EXISTS"),
    TEXT(VAR_DECODER_NOT_EXISTS, "DECODER_NOT_EXISTS"),
    TEXT(VAR_ALL_ENCODERS_DISABLED, "ALL_ENCODERS_DISABLED"),
    TEXT(VAR_ALL_DECODERS_DISABLED, "ALL_DECODERS_DISABLED"),
    TEXT(VAR_TRANSCODING_EXCEPTION, "TRANSCODING_EXCEPTION"),
    TEXT(VAR_OUT_OF_MEMORY, "OUT_OF_MEMORY"),
    TEXT(VAR_IPC_ERROR, "IPC_ERROR"),
    TEXT(VAR_INTERNAL_ERROR, "INTERNAL_ERROR"),
    TEXT(VAR_OPERATION_ABORTED, "OPERATION_ABORTED"),
    TEXT(VAR_COPY_PROTECTED_MEDIA, "COPY_PROTECTED_MEDIA"),
    TEXT(VAR_INCONSISTENT_VIDEO_STREAMS_FOR_JOIN, "INCONSISTENT_VIDEO_STREAMS_FOR_JOIN"),
    TEXT(VAR_INCONSISTENT_AUDIO_STREAMS_FOR_JOIN, "INCONSISTENT_AUDIO_STREAMS_FOR_JOIN"),
    TEXT(VAR_NO_VIDEO_STREAMS_FOR_VIDEO_JOIN, "NO_VIDEO_STREAMS_FOR_VIDEO_JOIN"),
    TEXT(VAR_NO_AUDIO_STREAMS_FOR_AUDIO_JOIN, "NO_AUDIO_STREAMS_FOR_AUDIO_JOIN"),
    TEXT(VAR_NOT_ENOUGH_FILES_FOR_JOIN, "NOT_ENOUGH_FILES_FOR_JOIN"),
    TEXT(VAR_CAN_NOT_CREATE_OUTPUT_FILE, "CAN_NOT_CREATE_OUTPUT_FILE"),
    TEXT(VAR_SOURCE_FILE_IO_ERROR, "SOURCE_FILE_IO_ERROR"),
};

#undef TEXT

// Walks the table above. Nothing here counts the handler's constants, so the test covers exactly
// the rows listed.
TEST(StatisticsVocabulary, EveryTextIsWrittenCharacterForCharacter)
{
    for (const Text& text : kTexts) {
        // Without the trace a failure would show two strings but not which constant they belong
        // to.
        SCOPED_TRACE(text.constant);
        // EXPECT lets the loop go on, so one run reports every wrong text.
        EXPECT_EQ(text.value, text.expected);
    }
}

// Ties each error name to its numeric code, so reordering the enumeration fails here even if no
// name changes.
TEST(StatisticsVocabulary, TheErrorNamesAreThoseOfCodesOneToTwentyFourInOrder)
{
    // The position gives the code: names[0] belongs to code 1 and names[23] to code 24. Inserting
    // a line in the middle shifts the code of each name after it.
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
    // With equal sizes and all 24 codes found below, the map has no room for a further entry.
    ASSERT_EQ(StatisticsHandler::s_errorDescriptions.size(), names.size());
    // Starts at 1 because 0 has no name; the matching index is code - 1.
    for (std::size_t code = 1; code <= names.size(); ++code) {
        SCOPED_TRACE(code);
        const auto found =
            StatisticsHandler::s_errorDescriptions.find(static_cast<Ordane::Proc::TranscodingErrors>(code));
        // ASSERT rather than EXPECT, because the next line dereferences the iterator and must not
        // run on end().
        ASSERT_NE(found, StatisticsHandler::s_errorDescriptions.end());
        EXPECT_EQ(found->second, names[code - 1]);
    }
    // No failure, the engine's unknown error and a value outside the codes have no name.
    for (const int code : {0, 25, -1}) {
        const auto error = static_cast<Ordane::Proc::TranscodingErrors>(code);
        // count looks a code up without inserting it, so the check leaves the map as it was.
        EXPECT_EQ(StatisticsHandler::s_errorDescriptions.count(error), 0u) << code;
    }
}

// One expected row of the preference table: the settings key it is found by, the default it
// carries and the key under which a change is recorded.
struct Watched {
    const std::string& settingsKey;
    // Both the value and the stored type matter; the test compares the two separately.
    QVariant defaultValue;
    const char* statisticsKey;
};

// Goes from each settings key to its pair in the handler's table, where first is the default and
// second the statistics key.
TEST(StatisticsVocabulary, TheNineWatchedPreferencesCarryTheirDefaultsInTheirObserversTypes)
{
    using Ordane::Gui::ISettingsManager;
    using Ordane::Gui::LookAndFeelManager;
    // std::string has no QVariant constructor of its own, so those defaults go through fromValue
    // and keep std::string as their type instead of becoming QString.
    const Watched watched[] = {
        {ISettingsManager::KEY_AUTOUPDATE, QVariant(ISettingsManager::DEFAULT_AUTOUPDATE), "UPDATE_CHECKING"},
        {LookAndFeelManager::locale, QVariant::fromValue(std::string("unknown")), "APP_LANGUAGE"},
        {LookAndFeelManager::theme, QVariant::fromValue(std::string("Light")), "APP_THEME"},
        {Settings::overWriteExistingFiles, QVariant(Settings::overWriteExistingFilesDefault),
         "OVERWRITE_OUTPUT_FILES"},
        {Settings::openFoldersAfterConversion, QVariant(Settings::openFoldersAfterConversionDefault),
         "OPEN_OUTPUT_FOLDER"},
        {Settings::playSoundAfterConversion, QVariant(Settings::playSoundAfterConversionDefault),
         "PLAY_SOUND_AFTER_CONVERSION"},
        {Settings::walkthroughEnabled, QVariant(Settings::walkthroughEnabledDefault), "KEY_SHOW_HINTS_AND_TIPS"},
        {Settings::losslessConversion, QVariant(Settings::losslessConversionDefault), "VELOCAST_ENABLED"},
        {Settings::screenboxMode, QVariant(Settings::screenboxModeOutput), "PLAYER_MODE"},
    };
    const auto& table = StatisticsHandler::s_watchingPreferences;
    // Rejects a tenth preference in the handler's table, which the row-by-row lookup below would
    // not notice.
    ASSERT_EQ(table.size(), std::size(watched));
    for (const Watched& row : watched) {
        SCOPED_TRACE(row.statisticsKey);
        const auto found = table.find(row.settingsKey);
        ASSERT_NE(found, table.end());
        // QVariant equality converts between numeric types, so an int 1 would equal a bool true.
        // Only this comparison tells such defaults apart.
        EXPECT_EQ(found->second.first.metaType(), row.defaultValue.metaType());
        EXPECT_EQ(found->second.first, row.defaultValue);
        EXPECT_EQ(found->second.second, row.statisticsKey);
    }
    // A text of another type, or another value, is no default.
    EXPECT_NE(table.find("locale")->second.first, QVariant(QString("unknown")));
    // The type is the same here, so the value alone makes the difference.
    EXPECT_NE(table.find("theme")->second.first, QVariant::fromValue(std::string("Dark")));
    // Keys compare byte for byte.
    for (const char* key : {"Locale", "THEME", "PlaySoundAfterConversion", "screenboxmode"})
        EXPECT_EQ(table.count(key), 0u) << key;
}

// The argument is cast from an int, so numbers beyond the three named states can be tried as well.
TEST(StatisticsVocabulary, ASelectionStateGivesItsValueAndAnyOtherGivesNo)
{
    // 3 lies just past the last state and 99 far from it; both have to fall back to NO.
    const std::pair<int, const char*> states[] = {{0, "NO"}, {1, "PARTIALLY"}, {2, "YES"}, {3, "NO"}, {99, "NO"}};
    for (const auto& state : states) {
        EXPECT_EQ(StatisticsHandler::SelectionStateToVar(static_cast<SelectionState>(state.first)), state.second)
            << state.first;
    }
    // Compares addresses, not texts: the function has to return a reference to the shared
    // constant, not to another string that happens to read the same.
    EXPECT_EQ(&StatisticsHandler::SelectionStateToVar(SELECTION_PARTIAL), &StatisticsHandler::VAR_PARTIALLY);
}

} // namespace
