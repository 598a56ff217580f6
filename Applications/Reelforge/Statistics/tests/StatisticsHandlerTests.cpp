/*
 * Runs the statistics handler against the real tracker and judges it by the lines that reach the
 * tracker's file. The fixture switches the tracker on, remembers how many lines the file has, and
 * drives a transcoder model over a scripted analyser, so that the model's reports reach the
 * handler as they would in the program. A case then reads the lines added since the mark, parses
 * them as JSON and compares names and parameters. Marks separate the steps of a case, so a step
 * has to take or skip its events before the next one is judged.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "Applications/Reelforge/Preferences/tests/SettingsDialogFixture.h"
#include "Applications/Reelforge/Statistics/StatisticsHandler.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Beacon/ApplicationBeacon.h"
#include "Sdk/Beacon/ApplicationTracker.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"
#include "tests/support/LogRecorder.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Core::Property;
using Ordane::Testing::UserSettings;
using Ordane::Tracking::ApplicationBeacon;

namespace {

typedef ITranscoderDataItemInfo Info;
typedef std::map<std::string, std::string> Parameters;

// One recorded event.
struct Event {
    // The name stays empty when the line had none, or in a table row to say that no event is
    // expected.
    std::string name;
    Parameters parameters;

    // Compares the complete parameter map, so a parameter that should have been left out fails a
    // case just as a missing one does.
    bool operator==(const Event& other) const { return name == other.name && parameters == other.parameters; }
};

// Found by GoogleTest through the argument's namespace, so a failed comparison shows readable
// names and values rather than raw bytes.
void PrintTo(const Event& event, std::ostream* out)
{
    *out << event.name << " {";
    for (const auto& parameter : event.parameters)
        *out << " " << parameter.first << "=" << parameter.second;
    *out << " }";
}

// Reduces events to their names in recorded order, for cases where the count and order matter and
// the parameters are checked apart.
std::vector<std::string> Names(const std::vector<Event>& events)
{
    std::vector<std::string> names;
    for (const Event& event : events)
        names.push_back(event.name);
    return names;
}

// The tracker's file, read back from the mark on: the real tracker in the log folder of the test home, switched on
// for the case; a handler over a model of the scripted analyser, converted or failed through the run's host.
class StatisticsHandlerTest : public ::testing::Test {
protected:
    // The members already exist when this body runs, so the handler is connected before the model
    // gets its preset and folder. The mark comes last, which keeps lines from the setup or from
    // earlier cases out of the result.
    StatisticsHandlerTest()
    {
        ApplicationBeacon::SetEnabled(true);
        model.SetAnalyser(std::make_shared<FakeAnalyser>(&Ordane::Testing::ScriptedAnswer));
        model.UpdateGeneralPreset(Ordane::Testing::Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
        Mark();
    }
    // The body runs before the members are destroyed, so the tracker is off while the handler and
    // the model go away, and no later case inherits it switched on.
    ~StatisticsHandlerTest() override { ApplicationBeacon::SetEnabled(false); }

    static std::string FilePath()
    {
        // getenv gives null for an unset variable, and building a string from null is undefined,
        // hence the empty text in its place.
        const char* folder = std::getenv("ENV_LOG_PATH");
        return std::string(folder ? folder : "") + "/" + Ordane::Tracking::ApplicationTracker::FILE_NAME;
    }

    // Opens the file anew at each call, so it sees what was written in the meantime. A file that
    // does not exist yet gives no lines, which makes the first mark 0.
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        std::ifstream file(FilePath());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // The lines written from now on are the case's.
    void Mark() { m_mark = Lines().size(); }

    std::vector<std::string> NewLines() const
    {
        const std::vector<std::string> lines = Lines();
        // The smaller of the two counts keeps the start within the vector: with a mark of 5 and a
        // file of 3 lines the result is empty instead of starting past the end.
        return std::vector<std::string>(lines.begin() + std::min(m_mark, lines.size()), lines.end());
    }

    // The events since the mark; a line that is no JSON object fails the case.
    std::vector<Event> Events() const
    {
        std::vector<Event> events;
        for (const std::string& line : NewLines()) {
            QJsonParseError error {};
            // A line that does not parse gives an empty object, so it still adds an event with an
            // empty name, and the count of events stays equal to the count of lines.
            const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error).object();
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
            Event event{object.value("name").toString().toStdString(), {}};
            const QJsonObject parameters = object.value("parameters").toObject();
            // A value that is no JSON string reads as an empty text here, so the cases also demand
            // that counts are sent as text, such as "2".
            for (auto parameter = parameters.begin(); parameter != parameters.end(); ++parameter)
                event.parameters[parameter.key().toStdString()] = parameter.value().toString().toStdString();
            events.push_back(event);
        }
        return events;
    }

    // The events since the mark, and a new mark.
    std::vector<Event> TakeEvents()
    {
        // The file is read once for the events and once more for the mark. A line written in
        // between would be skipped unseen, so no other thread may be recording during the call.
        const std::vector<Event> events = Events();
        Mark();
        return events;
    }

    // An analysed item of the scripted source, its ready status reported; its uid.
    std::string Add(const std::string& path, bool dvd = false, const TranscoderModel::PresetPtr& preset = nullptr)
    {
        if (dvd) {
            model.AddDVD(path, "", preset, {}, {}, {});
        } else {
            model.AddItem(path, "", "", preset, {}, {});
        }
        // A new item stands last in the model's list, so the last uid is the one just added.
        const std::string uid = model.GetItemUids().back();
        // The engine adds an analysed DVD without a change report.
        model.NotifyChangesRejected(uid);
        return uid;
    }

    // Takes the item before reporting it, as a run does. A failed ASSERT leaves this helper but
    // not the calling case, which then goes on and fails at its own checks.
    void Convert(const std::string& uid)
    {
        TranscoderDataItemInfo taken;
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
        host.ReportItemConverted(uid, "/out/converted.mp4");
    }

    // The counterpart of Convert for a failed run. The code decides TRANSCODING_ERROR and the
    // acceleration decides ACCELERATION_FLAG in the event that follows.
    void Fail(const std::string& uid, Ordane::Proc::TranscodingErrors code,
              Info::TranscodingAccelerationCapabilities acceleration = Info::ACCELERATION_NONE)
    {
        TranscoderDataItemInfo taken;
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
        host.ReportItemFailed(uid, Ordane::Proc::ProcessingError(code, "", "scripted failure"), acceleration);
    }

    typedef Ordane::Testing::FakeMediaAnalyser FakeAnalyser;

    // The declaration order counts: the host and the handler are built on the model, so it must
    // come before them and be destroyed after them.
    TranscoderModel model;
    TranscoderModelRunHost host{model};
    StatisticsHandler handler{model};

private:
    std::size_t m_mark = 0;
};

struct StatusRow {
    const char* title;
    Info::Statuses status;
    // The event the status gives after FILE_ADDED; empty for none.
    Event expected;
};

// Crosses all rows with a file and a DVD. The rows are written for a file, and the loop adapts the
// expectation for a DVD. Statuses of a run in progress, of a finished run or of an export must
// give no event here.
TEST_F(StatisticsHandlerTest, EachStatusGivesItsEventOnceWithTheDvdFlagOfItsItem)
{
    const StatusRow rows[] = {
        {"ready", Info::STATUS_READY, {}},
        {"failed", Info::STATUS_TRANSCODING_FAILED, {"TRANSCODING_FAILED", {}}},
        {"open failed", Info::STATUS_OPEN_FAILED,
         {"FILE_NOT_OPEN", {{"REASON", "BAD_FILE"}, {"FILE_EXTENSION", ".mkv"}}}},
        {"damaged or DRM", Info::STATUS_DAMAGED_OR_DRM, {"FILE_NOT_OPEN", {{"REASON", "DRM_FILE"}}}},
        {"copy protected", Info::STATUS_COPY_PROTECTED, {"FILE_COPY_PROTECTED", {}}},
        {"analysing", Info::STATUS_ANALYZING, {}},
        {"converting", Info::STATUS_CONVERTING, {}},
        {"converted", Info::STATUS_CONVERTED, {}},
        {"exporting", Info::STATUS_EXPORTING, {}},
        {"export failed", Info::STATUS_EXPORT_FAILED, {}},
        {"no iTunes", Info::STATUS_ITUNES_NOT_FOUND, {}},
        {"no upload application", Info::STATUS_UPLOAD_APP_NOT_FOUND, {}},
        {"no DVD burner", Info::STATUS_DVD_BURNER_NOT_FOUND, {}},
    };
    for (const bool dvd : {false, true}) {
        for (const StatusRow& row : rows) {
            SCOPED_TRACE(std::string(row.title) + (dvd ? ", DVD" : ""));
            const std::string uid = Add(dvd ? "/m/disc/VIDEO_TS" : "/m/clip.mkv", dvd);
            // Takes the FILE_ADDED event of the new item, so the row is judged by what its own
            // status gives. This is also why the ready row expects nothing further.
            std::vector<Event> events = TakeEvents();
            ASSERT_EQ(Names(events), std::vector<std::string>{"FILE_ADDED"});
            EXPECT_EQ(events[0].parameters.count("DVD_INPUT"), dvd ? 1u : 0u);
            // The same status is set twice, and a single event must come of it.
            for (int time = 0; time < 2; ++time)
                model.SetStatusForItem(uid, row.status);
            events = TakeEvents();
            if (row.expected.name.empty()) {
                EXPECT_EQ(events, std::vector<Event>());
                continue;
            }
            ASSERT_EQ(Names(events), std::vector<std::string>{row.expected.name}) << "once";
            EXPECT_EQ(events[0].parameters.count("DVD_INPUT"), dvd ? 1u : 0u);
            if (dvd) {
                EXPECT_EQ(events[0].parameters.at("DVD_INPUT"), "YES");
            }
            // A failure also carries the source, preset and conversion parameters, which the row
            // does not list; other cases check them.
            if (row.expected.name == "TRANSCODING_FAILED")
                continue;
            // A copy, because the DVD pass changes the expectation while the row itself is
            // constant.
            Parameters expected = row.expected.parameters;
            if (dvd) {
                expected["DVD_INPUT"] = "YES";
                // A DVD folder's name has no extension.
                if (expected.count("FILE_EXTENSION"))
                    expected["FILE_EXTENSION"] = "";
            }
            EXPECT_EQ(events[0].parameters, expected);
        }
    }
}

// Selection, a new general preset, a repeated status and rejected changes can each make the model
// report the item again while it is ready. The handler must remember that it has already counted
// this uid.
TEST_F(StatisticsHandlerTest, AnItemReadyManyTimesIsAddedOnce)
{
    const std::string uid = Add("/m/clip.mkv");
    model.SelectItem(uid, false);
    model.SelectItem(uid, true);
    model.UpdateGeneralPreset(Ordane::Testing::Mp3Preset("mp3"));
    model.SetStatusForItem(uid, Info::STATUS_READY);
    for (int time = 0; time < 3; ++time)
        model.NotifyChangesRejected(uid);
    EXPECT_EQ(Names(Events()), std::vector<std::string>{"FILE_ADDED"});
}

struct SourceRow {
    const char* path;
    Parameters expected;
};

// What a source of the scripted analyser's one audio stream gives.
Parameters Audio(const std::string& extension)
{
    // The codec key ends in 0 because the single audio stream has index 0 in its source.
    return {{"INPUT_AUDIO_TRACK_COUNT", "1"}, {"INPUT_VIDEO_TRACK_COUNT", "0"}, {"INPUT_SUBTITLE_TRACK_COUNT", "0"},
            {"INPUT_FORMAT", "matroska,webm"}, {"INPUT_AUDIO_CODEC_0", "aac"}, {"FILE_EXTENSION", extension}};
}

// The suffix of a codec key is the stream's index in the source, not a count per kind: the audio
// streams are 1 and 2 because the video stream is 0. The extension starts at the last dot of the
// name, so audio.tar.mp3 gives .mp3. A name that is just a dot and a word counts wholly as
// extension, while two dots alone give none.
TEST_F(StatisticsHandlerTest, AFileAddedCountsAndNamesEveryStreamAndSendsOnlyTheExtensionOfItsName)
{
    const SourceRow rows[] = {
        {"/home/someone/Films/Summer holiday.mkv",
         {{"INPUT_AUDIO_TRACK_COUNT", "2"}, {"INPUT_VIDEO_TRACK_COUNT", "1"}, {"INPUT_SUBTITLE_TRACK_COUNT", "1"},
          {"INPUT_FORMAT", "matroska,webm"}, {"INPUT_VIDEO_CODEC_0", "h264"}, {"INPUT_AUDIO_CODEC_1", "aac"},
          {"INPUT_AUDIO_CODEC_2", "aac"}, {"INPUT_SUBTITLE_CODEC_3", "subrip"}, {"FILE_EXTENSION", ".mkv"}}},
        {"/m/audio.tar.mp3", Audio(".mp3")},
        {"/m/audio", Audio("")},
        {"/m/.audio", Audio(".audio")},
        {"/m/audio/..", Audio("")},
    };
    for (const SourceRow& row : rows) {
        SCOPED_TRACE(row.path);
        Add(row.path);
        const std::vector<Event> events = TakeEvents();
        ASSERT_EQ(Names(events), std::vector<std::string>{"FILE_ADDED"});
        EXPECT_EQ(events[0].parameters, row.expected);
    }
}

TEST_F(StatisticsHandlerTest, AnExtensionThatIsNoUtf8StaysAParseableLine)
{
    // The last two escapes are bytes that cannot occur in UTF-8. The letter m after them is no hex
    // digit and so ends the escape.
    Add("/m/Private \xC3\xA9t\xC3\xA9.\xFF\xFEmkv");
    const std::vector<std::string> lines = NewLines();
    ASSERT_EQ(lines.size(), 1u);
    // The valid but non-ASCII part before the dot must not reach the line at all; the raw text is
    // searched so that no field can hide it.
    EXPECT_EQ(lines[0].find("Private"), std::string::npos) << lines[0];
    const std::vector<Event> events = Events();
    ASSERT_EQ(events.size(), 1u);
    // Each of the two bad bytes becomes one replacement character, U+FFFD, which takes three bytes
    // in UTF-8; the readable letters stay.
    EXPECT_EQ(events[0].parameters.at("FILE_EXTENSION"), ".\xEF\xBF\xBD\xEF\xBF\xBDmkv");
}

// A conversion event uses the plain codec keys, without the stream index that FILE_ADDED adds. The
// whole map is compared, so a parameter that gave away the name or path would fail here.
TEST_F(StatisticsHandlerTest, AConvertedItemCarriesItsSourcePresetAndConversionAndNothingOfItsName)
{
    const std::string uid = Add("/home/someone/Films/clip.mkv", false, Ordane::Testing::Mp4Preset("mp4_h264_aac"));
    Mark();
    Convert(uid);
    const std::vector<Event> events = Events();
    ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_SUCCESS"});
    Parameters expected = {{"INPUT_FORMAT", "matroska,webm"}, {"INPUT_VIDEO_CODEC", "h264"},
                           {"INPUT_AUDIO_CODEC", "aac"},      {"PRESET_ID", "mp4_h264_aac"},
                           {"OUTPUT_VIDEO_CODEC", "h264"},    {"OUTPUT_AUDIO_CODEC", "aac"},
                           {"OUTPUT_FORMAT", "mp4"},          {"JOIN_MODE", "NO"},
                           {"ACCELERATION_FLAG", "NONE"}};
    // Whether the source's subtitle stream is enabled for the item is the model's decision, so the
    // case asks the model instead of assuming an answer.
    if (!model.GetItem(uid).GetEnabledSubtitleStreams().empty())
        expected["INPUT_SUBTITLE_CODEC"] = "subrip";
    EXPECT_EQ(events[0].parameters, expected);
    for (const std::string& line : NewLines()) {
        // Stands for the home folder, the file name and the output folder in turn. The unparsed
        // line is searched, which covers keys and further fields as well as the parameters.
        for (const char* part : {"someone", "clip", "/out"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;
    }
}

// The second preset is a clone of the first with the user tag added, so the tag must be what turns
// mp3_128 into CUSTOM.
TEST_F(StatisticsHandlerTest, AUserPresetIsSentAsCustomAndABuiltInOneByItsId)
{
    const TranscoderModel::PresetPtr builtIn = Ordane::Testing::Mp3Preset("mp3_128");
    const auto own = builtIn->Clone();
    own->AddTag(Ordane::Conf::IPreset::KEY_USER_PRESET);
    for (const auto& preset : {builtIn, TranscoderModel::PresetPtr(own)}) {
        const std::string uid = Add("/m/audio.mkv", false, preset);
        Mark();
        Convert(uid);
        const std::vector<Event> events = TakeEvents();
        ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_SUCCESS"});
        // Compares pointers, not ids, to tell which preset this turn used.
        EXPECT_EQ(events[0].parameters.at("PRESET_ID"), preset == builtIn ? "mp3_128" : "CUSTOM");
        EXPECT_EQ(events[0].parameters.at("OUTPUT_AUDIO_CODEC"), "mp3");
        // The preset produces audio alone, so the key for a video codec has to be absent, not
        // empty.
        EXPECT_EQ(events[0].parameters.count("OUTPUT_VIDEO_CODEC"), 0u);
        EXPECT_EQ(events[0].parameters.at("OUTPUT_FORMAT"), "mp3");
    }
}

// Builds the entry that holds an item's video effects: a filter with a list of effects, each named
// by its class id.
Property AppliedEffects(const std::vector<std::string>& classIds)
{
    Property applied(Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    // Must stay a reference: with a copy the effects would be added to a temporary list, and the
    // returned entry would be empty.
    Property& effects = applied.SetChild(Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS);
    for (const std::string& classId : classIds) {
        Property effect(classId);
        effect.SetChildT(Ordane::Conf::IPreset::KEY_CLASS_ID, classId);
        effects.Add(effect);
    }
    return applied;
}

struct EffectsRow {
    const char* title;
    // Runs before the mark, so events caused by the edit itself are not taken for the
    // conversion's.
    std::function<void(TranscoderModel& model, const std::string& uid)> edit;
    std::vector<std::string> flags;
};

// Four flags are checked for every row, including those the row does not expect, so an edit that
// raises a wrong flag fails too.
TEST_F(StatisticsHandlerTest, TheEditsOfAnItemAreFlaggedByTheirKind)
{
    const std::vector<std::string> allFlags = {"CONTROLLER_CUT", "EFFECT_ROTATE", "EFFECT_COLOR_BALANCE",
                                               "EXTERNAL_SUBTITLES"};
    const EffectsRow rows[] = {
        {"no edit", [](TranscoderModel&, const std::string&) {}, {}},
        {"a trim range",
         [](TranscoderModel& m, const std::string& uid) {
             m.AddGlobalEffectForItem(uid, Ordane::Testing::CutEntry(0, 1000000));
         },
         {"CONTROLLER_CUT"}},
        {"a rotation and a colour balance",
         [](TranscoderModel& m, const std::string& uid) {
             // The unknown effect stands between the two known ones, so a search that stops at an
             // effect it does not know would miss the colour balance.
             m.AddVideoEffectForItem(uid, AppliedEffects({Ordane::Proc::IRotate::CLASS_ID, "unknownEffect",
                                                          Ordane::Proc::IEffectColorBalance::CLASS_ID}));
         },
         {"EFFECT_ROTATE", "EFFECT_COLOR_BALANCE"}},
        {"a colour balance alone",
         [](TranscoderModel& m, const std::string& uid) {
             m.AddVideoEffectForItem(uid, AppliedEffects({Ordane::Proc::IEffectColorBalance::CLASS_ID}));
         },
         {"EFFECT_COLOR_BALANCE"}},
        {"the source's own subtitles",
         [](TranscoderModel& m, const std::string& uid) {
             // Choosing a stream that belongs to the source must not count as external subtitles,
             // even though it was selected by hand.
             m.SetSubtitlesStreamForItem(uid, m.GetItem(uid).GetSubtitleStreamList().front());
         },
         {}},
        {"an added subtitle file",
         [](TranscoderModel& m, const std::string& uid) {
             m.AddExternalSubtitlesForItem(uid, {"/home/someone/Films/clip.srt"});
             // The added file's stream is taken from the end of the list, behind the source's own
             // streams.
             m.SetSubtitlesStreamForItem(uid, m.GetItem(uid).GetSubtitleStreamList().back());
         },
         {"EXTERNAL_SUBTITLES"}},
    };
    for (const EffectsRow& row : rows) {
        SCOPED_TRACE(row.title);
        const std::string uid = Add("/m/clip.mkv");
        row.edit(model, uid);
        Mark();
        Convert(uid);
        for (const std::string& line : NewLines())
            EXPECT_EQ(line.find("someone"), std::string::npos) << line;
        const std::vector<Event> events = TakeEvents();
        ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_SUCCESS"});
        for (const std::string& flag : allFlags) {
            const bool expected = std::find(row.flags.begin(), row.flags.end(), flag) != row.flags.end();
            // An absent flag is shown as a text of its own, so a missing key fails with a readable
            // message where at() would throw.
            EXPECT_EQ(events[0].parameters.count(flag) ? events[0].parameters.at(flag) : "(absent)",
                      expected ? "YES" : "(absent)")
                << flag;
        }
    }
}

// A null name means that TRANSCODING_ERROR is left out. The two named codes are the first and the
// last row of s_errorDescriptions; the other two have no row there.
TEST_F(StatisticsHandlerTest, AFailureIsSentOnceWithTheNameOfItsErrorCodeWhenItHasOne)
{
    const std::pair<Ordane::Proc::TranscodingErrors, const char*> codes[] = {
        {Ordane::Proc::NO_ERROR_CODE, nullptr},
        {Ordane::Proc::NO_ELIGIBLE_STREAMS, "NO_ELIGIBLE_STREAMS"},
        {Ordane::Proc::SOURCE_FILE_IO_ERROR, "SOURCE_FILE_IO_ERROR"},
        {Ordane::Proc::UNKNOWN_CONVERSION_ERROR, nullptr},
    };
    for (const auto& code : codes) {
        SCOPED_TRACE(code.first);
        const std::string uid = Add("/m/clip.mkv");
        Mark();
        Fail(uid, code.first);
        const std::vector<Event> events = TakeEvents();
        ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_FAILED"}) << "one failure, one event";
        EXPECT_EQ(events[0].parameters.count("TRANSCODING_ERROR") ? events[0].parameters.at("TRANSCODING_ERROR")
                                                                   : "(absent)",
                  code.second ? code.second : "(absent)");
        // A second failure of the same item is not sent again.
        Fail(uid, code.first);
        EXPECT_EQ(TakeEvents(), std::vector<Event>());
    }
}

// The values are plain numbers so that one without a meaning can be tried: 7 must come out as
// NONE, as 0 does.
TEST_F(StatisticsHandlerTest, TheAccelerationLastUsedIsNamedAndAnyOtherValueIsNone)
{
    const std::pair<int, const char*> accelerations[] = {{0, "NONE"},  {1, "VELOCAST"}, {2, "IM_HW"},
                                                         {3, "IM_SW"}, {4, "CUDA"},     {7, "NONE"}};
    for (const auto& acceleration : accelerations) {
        SCOPED_TRACE(acceleration.first);
        const std::string uid = Add("/m/clip.mkv");
        Mark();
        Fail(uid, Ordane::Proc::INTERNAL_ERROR,
             static_cast<Info::TranscodingAccelerationCapabilities>(acceleration.first));
        const std::vector<Event> events = TakeEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].parameters.at("ACCELERATION_FLAG"), acceleration.second);
    }
}

// Calls the handler directly, without a run, while the item is still ready. The uid that the model
// does not know must add no event and must not disturb the first.
TEST_F(StatisticsHandlerTest, ACompletionOfAnItemNeitherConvertedNorFailedIsAFailureWithoutError)
{
    const std::string uid = Add("/m/clip.mkv");
    Mark();
    handler.OnTranscodingTaskComplete(uid);
    handler.OnTranscodingTaskComplete("unknown");
    const std::vector<Event> events = Events();
    ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_FAILED"});
    EXPECT_EQ(events[0].parameters.count("TRANSCODING_ERROR"), 0u);
}

TEST_F(StatisticsHandlerTest, TheJoinedRowIsNeverAFileAndItsCompletionCountsTheSelectedItems)
{
    const std::vector<std::string> members = {Add("/m/a.mkv"), Add("/m/b.mkv"), Add("/m/c.mkv")};
    // Deselecting one of the three is what separates a count of selected items, 2, from a count of
    // all items, 3.
    model.SelectItem(members[1], false);
    model.SetJoinModeEnabled(true);
    // Read after the join mode is switched on, so that the joined row is there to have a uid.
    const std::string joined = model.GetJoinedItemUid();
    model.SetDestinationFileNameForItem(joined, "whole");
    Mark();
    // A change of the joined row must not pass for an added file, although the row is an item of
    // the model with a uid.
    handler.OnItemChanged(joined);
    EXPECT_EQ(TakeEvents(), std::vector<Event>());

    host.BeginTranscoding();
    TranscoderDataItemInfo taken;
    std::vector<TranscoderDataItemInfo> takenMembers;
    // All three uids are offered, the deselected one included, and still the event must count 2.
    ASSERT_TRUE(host.TakeJoinedItemForConversion(members, taken, takenMembers));
    host.ReportItemConverted(joined, "/out/whole.mp4");
    host.EndTranscoding(true, {"/out/whole.mp4"});
    const std::vector<Event> events = Events();
    ASSERT_EQ(Names(events), std::vector<std::string>{"TRANSCODING_SUCCESS"});
    EXPECT_EQ(events[0].parameters.at("ITEM_COUNT"), "2");
    EXPECT_EQ(events[0].parameters.at("JOIN_MODE"), "YES");
    // Only the joined output counts its items.
    Mark();
    // A member's own completion is reported while the join mode is still on, so the missing count
    // depends on the uid and not on the mode.
    handler.OnTranscodingTaskComplete(members[0]);
    const std::vector<Event> member = Events();
    ASSERT_EQ(member.size(), 1u);
    EXPECT_EQ(member[0].parameters.count("ITEM_COUNT"), 0u);
}

// The id is cut at the first marker: a_CODEC_ID_b_CODEC_ID_c gives a. An id without a marker is
// sent whole, and one that begins with the marker gives an empty text.
TEST_F(StatisticsHandlerTest, AnEncoderIdIsSentUpToItsCodecIdMarker)
{
    // No encoders means no event, unlike an empty encoder id in the list below, which still gives
    // one.
    handler.OnTranscodingTaskCompositionCreated("uid", {});
    EXPECT_EQ(TakeEvents(), std::vector<Event>());
    handler.OnTranscodingTaskCompositionCreated(
        "uid", {"libx264_CODEC_ID_27", "aac", "_CODEC_ID_86018", "a_CODEC_ID_b_CODEC_ID_c", ""});
    const std::vector<Event> expected = {{"ENCODER_CREATED", {{"ENCODER_ID", "libx264"}}},
                                         {"ENCODER_CREATED", {{"ENCODER_ID", "aac"}}},
                                         {"ENCODER_CREATED", {{"ENCODER_ID", ""}}},
                                         {"ENCODER_CREATED", {{"ENCODER_ID", "a"}}},
                                         {"ENCODER_CREATED", {{"ENCODER_ID", ""}}}};
    EXPECT_EQ(Events(), expected);
}

// The joined row is no item of its own for this count: with the join mode on, two files still give
// 2.
TEST_F(StatisticsHandlerTest, AConvertClickCountsTheItemsAndTellsTheJoinMode)
{
    Add("/m/a.mkv");
    Add("/m/b.mkv");
    Mark();
    handler.TrackConvertClicked();
    model.SetJoinModeEnabled(true);
    handler.TrackConvertClicked();
    const std::vector<Event> expected = {{"CONVERT_CLICKED", {{"ITEM_COUNT", "2"}, {"JOIN_MODE", "NO"}}},
                                         {"CONVERT_CLICKED", {{"ITEM_COUNT", "2"}, {"JOIN_MODE", "YES"}}}};
    EXPECT_EQ(Events(), expected);
}

// The module's own parameters contain a key equal to the module's name. The result must win that
// clash, so iTunes reads ERROR, while format passes through unchanged.
TEST_F(StatisticsHandlerTest, AnExportSendsItsResultUnderTheModulesNameBeforeTheModulesOwnParameters)
{
    handler.TrackExport("iTunes", false, {{"iTunes", "the module's own"}, {"format", "mp4"}});
    handler.TrackExport("iTunes", true, {});
    const std::vector<Event> expected = {{"EXPORT", {{"iTunes", "ERROR"}, {"format", "mp4"}}},
                                         {"EXPORT", {{"iTunes", "SUCCESS"}}}};
    EXPECT_EQ(Events(), expected);
}

// A status reported while no tracker exists must not be marked as sent, or the file would be
// missing for good once recording begins. The second report afterwards shows that the memory works
// again.
TEST_F(StatisticsHandlerTest, WithoutATrackerNothingIsRecordedAndAStatusCountsOnceOneExists)
{
    ApplicationBeacon::SetEnabled(false);
    const std::string uid = Add("/m/clip.mkv");
    handler.TrackConvertClicked();
    handler.TrackExport("iTunes", true, {});
    handler.OnTranscodingTaskCompositionCreated(uid, {"aac"});
    EXPECT_EQ(NewLines(), std::vector<std::string>());

    ApplicationBeacon::SetEnabled(true);
    model.NotifyChangesRejected(uid);
    model.NotifyChangesRejected(uid);
    EXPECT_EQ(Names(Events()), std::vector<std::string>{"FILE_ADDED"});
}

// Four threads report three items 20 times each, 240 calls in all, and three events must remain.
// Checking and remembering a uid therefore has to be one step under a lock or its like.
TEST_F(StatisticsHandlerTest, ItemsReportedOnSeveralThreadsAtOnceAreAddedOnceEach)
{
    // With the tracker off, adding the items sends nothing and marks nothing as sent, so the
    // threads compete for the first report of each uid.
    ApplicationBeacon::SetEnabled(false);
    const std::vector<std::string> uids = {Add("/m/a.mkv"), Add("/m/b.mkv"), Add("/m/c.mkv")};
    ApplicationBeacon::SetEnabled(true);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([this, &uids] {
            for (int time = 0; time < 20; ++time) {
                for (const std::string& uid : uids)
                    handler.OnItemChanged(uid);
            }
        });
    }
    // All threads must end before the file is read, and before the vector of uids that they use by
    // reference goes away.
    for (std::thread& thread : threads)
        thread.join();
    // The three names are equal, so the comparison does not depend on which thread wrote first.
    EXPECT_EQ(Names(Events()), std::vector<std::string>(uids.size(), "FILE_ADDED"));
}

// The watched preferences' keys absent before and after the case.
struct ForgottenWatchedPreferences {
    ForgottenWatchedPreferences() { Forget(); }
    ~ForgottenWatchedPreferences() { Forget(); }
    static void Forget()
    {
        for (const auto& watched : StatisticsHandler::s_watchingPreferences)
            Ordane::Testing::ForgetSetting(watched.first);
        // The key of the unwatched row is in no table and has to be named here.
        Ordane::Testing::ForgetSetting("statisticsProbe");
    }
};

struct PreferenceRow {
    const char* title;
    std::function<void(Ordane::Gui::ISettingsManager& settings)> write;
    std::vector<Event> expected;
};

Event PrefChange(const std::string& key, const std::string& value)
{
    return {"PREF_CHANGE", {{key, value}}};
}

// The rows share one settings store and build on each other, so their order is part of the case.
// For the sound setting with the default true: true first gives nothing, false gives NO, true
// again gives YES, and a repeated true gives nothing.
TEST_F(StatisticsHandlerTest, AWatchedPreferenceIsSentWhenItLeavesOrComesBackToItsDefault)
{
    const ForgottenWatchedPreferences forgotten;
    const std::string& sound = Settings::playSoundAfterConversion;
    const std::string& mode = Settings::screenboxMode;
    // The rows also fix how values become text: a truth value as YES or NO, a whole number in
    // decimal, and 0.1 with 17 significant digits. A byte array has no text and sends nothing. The
    // key is matched with its case.
    const PreferenceRow rows[] = {
        {"the default written first", [&](auto& s) { s.SetBool(sound, true); }, {}},
        {"another value", [&](auto& s) { s.SetBool(sound, false); }, {PrefChange("PLAY_SOUND_AFTER_CONVERSION", "NO")}},
        {"the default written back", [&](auto& s) { s.SetBool(sound, true); },
         {PrefChange("PLAY_SOUND_AFTER_CONVERSION", "YES")}},
        {"the same value again", [&](auto& s) { s.SetBool(sound, true); }, {}},
        {"another value written first", [](auto& s) { s.SetBool(Settings::overWriteExistingFiles, true); },
         {PrefChange("OVERWRITE_OUTPUT_FILES", "YES")}},
        {"a text's default written first",
         [](auto& s) { s.SetString(Ordane::Gui::LookAndFeelManager::locale, "unknown"); }, {}},
        {"another text", [](auto& s) { s.SetString(Ordane::Gui::LookAndFeelManager::locale, "de_DE"); },
         {PrefChange("APP_LANGUAGE", "de_DE")}},
        {"another text written first", [](auto& s) { s.SetString(Ordane::Gui::LookAndFeelManager::theme, "Dark"); },
         {PrefChange("APP_THEME", "Dark")}},
        {"a number's default written first", [&](auto& s) { s.SetInt(mode, 1); }, {}},
        {"another number", [&](auto& s) { s.SetInt(mode, 0); }, {PrefChange("PLAYER_MODE", "0")}},
        {"a negative 64-bit number", [&](auto& s) { s.SetInt64(mode, -5); }, {PrefChange("PLAYER_MODE", "-5")}},
        {"a double", [&](auto& s) { s.SetDouble(mode, 0.1); }, {PrefChange("PLAYER_MODE", "0.10000000000000001")}},
        {"a byte array", [&](auto& s) { s.SetByteArray(mode, {1, 2}); }, {}},
        {"an unwatched key", [](auto& s) { s.SetBool("statisticsProbe", true); }, {}},
        {"a watched key in another case", [](auto& s) { s.SetBool("PlaySoundAfterConversion", false); }, {}},
        // The consent is no preference of the statistics.
        {"the consent", [](auto& s) { s.SetBool(Settings::sendStatistics, true); }, {}},
    };
    for (const PreferenceRow& row : rows) {
        SCOPED_TRACE(row.title);
        row.write(UserSettings());
        EXPECT_EQ(TakeEvents(), row.expected);
    }
    // These two keys are not in the table of watched preferences, so the scope object does not
    // remove them.
    Ordane::Testing::ForgetSetting("PlaySoundAfterConversion");
    Ordane::Testing::ForgetSetting(Settings::sendStatistics);
}

// The first write to the overwrite setting happens without a tracker and is not recorded. The
// second one gives NO, since it is compared with the value stored before it, true, and not with
// the last value that was sent.
TEST_F(StatisticsHandlerTest, TheConsentSwitchesTheTrackerAtOnceBothWays)
{
    const ForgottenWatchedPreferences forgotten;
    UserSettings().SetBool(Settings::sendStatistics, false);
    UserSettings().SetBool(Settings::overWriteExistingFiles, true);
    handler.TrackConvertClicked();
    EXPECT_EQ(NewLines(), std::vector<std::string>());
    // Consent withdrawn means that there is no tracker at all, not merely one that stays quiet.
    EXPECT_FALSE(ApplicationBeacon::GetApplicationTracker());

    UserSettings().SetBool(Settings::sendStatistics, true);
    UserSettings().SetBool(Settings::overWriteExistingFiles, false);
    EXPECT_EQ(Events(), std::vector<Event>{PrefChange("OVERWRITE_OUTPUT_FILES", "NO")});
    Ordane::Testing::ForgetSetting(Settings::sendStatistics);
}

struct StartRow {
    const char* title;
    Ordane::Testing::FakeCodecFactory::Lists encoders;
    // Intel hardware encoders disabled by the encoder policy.
    bool disableOneIntelEncoder;
    Parameters expected;
};

// For each accelerator the event says whether an encoder is available and, if so, how far the
// policies allow it. An accelerator that is not available gets no ENABLED key.
TEST_F(StatisticsHandlerTest, TheStartTellsWhichAccelerationsAreAvailableAndHowFarThePoliciesAllowThem)
{
    std::vector<std::string> intelEncoders;
    IFormatCodecVideo::GetAcceleratedEncoderCodecs(IFormatCodecVideo::ACCELERATOR_INTEL_HW, intelEncoders);
    // With a single Intel encoder, disabling it would disable the whole group, and the expected
    // PARTIALLY could not come about.
    ASSERT_GE(intelEncoders.size(), 2u);
    const std::string intelH264 = IFormatCodecVideo::GetAcceleratedEncoder(IFormatCodecVideo::ACCELERATOR_INTEL_HW,
                                                                          "h264");
    const std::string cudaH264 = IFormatCodecVideo::GetAcceleratedEncoder(IFormatCodecVideo::ACCELERATOR_CUDA, "h264");
    const Parameters look = {{"APP_LANGUAGE", "de_DE"}, {"APP_THEME", "Dark"}};
    // Adds a row's own parameters to the language and theme that the loop's starts share; insert
    // keeps an existing key, so a row cannot override those two.
    const auto with = [&look](const Parameters& more) {
        Parameters all = look;
        all.insert(more.begin(), more.end());
        return all;
    };
    const StartRow rows[] = {
        {"nothing accelerated", {{"h264", {"libx264"}}}, false,
         with({{"IM_HW_AVAILABLE", "NO"}, {"CUDA_AVAILABLE", "NO"}})},
        {"both available and allowed", {{"h264", {"libx264", intelH264, cudaH264}}}, false,
         with({{"IM_HW_AVAILABLE", "YES"}, {"CUDA_AVAILABLE", "YES"}, {"IM_HW_ENABLED", "YES"},
               {"CUDA_ENABLED", "YES"}})},
        {"Intel's hardware partly disabled", {{"h264", {intelH264}}}, true,
         with({{"IM_HW_AVAILABLE", "YES"}, {"CUDA_AVAILABLE", "NO"}, {"IM_HW_ENABLED", "PARTIALLY"}})},
        {"CUDA alone", {{"h264", {cudaH264}}}, true,
         with({{"IM_HW_AVAILABLE", "NO"}, {"CUDA_AVAILABLE", "YES"}, {"CUDA_ENABLED", "YES"}})},
    };
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.title);
        // The policies and the codec list are replaced for one turn of the loop and given back at
        // its end, so a disabled encoder does not carry over to the next row.
        const Ordane::Testing::ApplicationPoliciesScope policies;
        if (row.disableOneIntelEncoder)
            policies.encoder->SetImplementationDisabled("h264", intelH264, true);
        const Ordane::Testing::CoreCodecsScope codecs(row.encoders);
        // The theme comes before the language, both plain texts, so swapped arguments would
        // compile; the last argument chooses the first-start event.
        handler.TrackApplicationStarted("Dark", "de_DE", false);
        EXPECT_EQ(TakeEvents(), (std::vector<Event>{Event{"APP_EVERY_START", row.expected}}));
    }
    const Ordane::Testing::ApplicationPoliciesScope policies;
    const Ordane::Testing::CoreCodecsScope codecs({});
    // A first start gives APP_FIRST_START alone, without APP_EVERY_START beside it.
    handler.TrackApplicationStarted("Light", "en_US", true);
    const std::vector<Event> events = Events();
    ASSERT_EQ(Names(events), std::vector<std::string>{"APP_FIRST_START"});
    EXPECT_EQ(events[0].parameters.at("APP_LANGUAGE"), "en_US");
}

// An exception inside the handler must end in the log and not reach the caller, because statistics
// may not stop the program from starting.
TEST_F(StatisticsHandlerTest, AFailingCallIsLoggedAndSendsNothing)
{
    // The window tests' application holds no policies: with an accelerator available the start cannot be judged.
    const Ordane::Testing::CoreCodecsScope codecs(
        {{"h264", {IFormatCodecVideo::GetAcceleratedEncoder(IFormatCodecVideo::ACCELERATOR_CUDA, "h264")}}});
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
    handler.TrackApplicationStarted("Light", "en_US", false);
    EXPECT_EQ(NewLines(), std::vector<std::string>());
    ASSERT_EQ(errors.Messages().size(), 1u);
    // rfind with position 0 can match at the very start alone, so this tests for a prefix; the
    // text after the bracket is left open.
    EXPECT_EQ(errors.Messages()[0].rfind("The statistics handler could not record the application's start [", 0), 0u)
        << errors.Messages()[0];
}

} // namespace
