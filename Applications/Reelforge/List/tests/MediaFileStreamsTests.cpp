/*
 * Exercises MediaFileDataHelper, which turns one item of the model into the stream lists and
 * chosen positions of a row and carries a chosen position back into the model. The builders at the
 * top make streams as Property trees, Source() packs them into an analysis result, and the
 * fixture's Add() hands that result to the model through a fake analyser. A test then makes a
 * helper for the item's uid, reads roles with GetData() and writes positions with SetData(), in
 * several tests with an Update() between a write and the next read. The last test runs the real
 * extractor queue on a real file instead.
 */
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "Applications/Reelforge/List/MediaFileDataHelper.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "tests/support/EngineLocale.h"
#include "Sdk/Dialset/IFormat.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecSubtitle.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Conf::IFormat;
using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IFormatCodecAudio;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;
using Ordane::Frontdoor::ExtractionResult;
using Ordane::Frontdoor::MediaSourceInfo;

namespace {

// Optional metadata of one stream. An empty string means that the tag is left out of the tree
// altogether, so a stream can have an author, say, but neither a title nor a language.
struct Tags {
    std::string language;
    std::string title;
    std::string author;
};

// Builds what the three kinds of stream share. A bitrate of 0 or less writes no bitrate child,
// which is how a test gets a stream that does not tell its bitrate. The metadata child is made
// even when the tags are all empty.
Property Stream(const std::string& kind, const std::string& codec, long long bitrate, const Tags& tags)
{
    Property stream(kind);
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, codec);
    if (bitrate > 0)
        stream.SetChildT(IFormatCodec::TAG_BITRATE, bitrate);
    // SetChild() gives a reference into the tree, so the tags written through it land in the
    // stream that is returned.
    Property& metadata = stream.SetChild(IFormat::TAG_METADATA);
    if (!tags.language.empty())
        metadata.SetChildT(IFormatCodec::TAG_LANGUAGE, tags.language);
    if (!tags.title.empty())
        metadata.SetChildT(Ordane::Conf::IFormatFile::TAG_TITLE, tags.title);
    if (!tags.author.empty())
        metadata.SetChildT(Ordane::Conf::IFormatCodecSubtitle::TAG_SUBTITLE_AUTHOR, tags.author);
    return stream;
}

// Size and bitrate show in the label, as in "H.264 / AVC 320x240 800 Kbps"; the frame rate is the
// same for each stream and does not.
Property Video(const std::string& codec, long long width, long long height, long long bitrate)
{
    Property stream = Stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO, codec, bitrate, {});
    stream.SetChildT(IFormatCodecVideo::TAG_WIDTH, width);
    stream.SetChildT(IFormatCodecVideo::TAG_HEIGHT, height);
    stream.SetChildT(IFormatCodecVideo::TAG_FPS, Ordane::Core::Ratio{25, 1});
    return stream;
}

// Without a language the tag is missing and the label starts with the codec: "AAC 96 Kbps" against
// "German AAC 127 Kbps".
Property Audio(const std::string& codec, long long bitrate, const std::string& language = "")
{
    Property stream = Stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO, codec, bitrate, {language, "", ""});
    stream.SetChildT(IFormatCodecAudio::TAG_LAYOUT, std::string("stereo"));
    stream.SetChildT(IFormatCodecAudio::TAG_SAMPLE_RATE, 48000LL);
    return stream;
}

// Passes bitrate 0, so a subtitle stream carries no bitrate child.
Property Subtitles(const std::string& codec, const Tags& tags = {})
{
    return Stream(MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE, codec, 0, tags);
}

// A source of exactly these streams, numbered in order.
ExtractionResult Source(const std::string& path, std::vector<Property> streams)
{
    // Zero streams of each kind give a result that is complete but for its streams. The tree taken
    // from it is a copy, and the list pointer points into that copy.
    ExtractionResult result = SourceResult(path, 0, 0, 0);
    Property tree = result.info->GetProperty();
    Property* list = tree.FindChild(MediaSourceInfo::STREAMS);
    long long index = 0;
    for (Property& stream : streams) {
        // One counter runs through all kinds, so a video and two audio streams get 0, 1 and 2. The
        // number must be set before Add(); it goes into this function's own copy of the streams,
        // not into the caller's.
        stream.SetChildT(MediaSourceInfo::STREAM_INDEX, index++);
        list->Add(stream);
    }
    // The tree is a copy, so the added streams reach the result only through an info object built
    // anew from it.
    result.info = MediaSourceInfo::CreateFromProperty(tree);
    return result;
}

// Holds a model whose analyser records requests and leaves them open until the test answers them,
// so that each test decides which streams a path has.
class MediaFileStreamsTest : public ::testing::Test {
protected:
    MediaFileStreamsTest() : analyser(std::make_shared<FakeMediaAnalyser>())
    {
        // The expected labels contain language names and words of the interface, so the locale is
        // fixed before a label is made.
        UseEngineLocale("en_US");
        model.SetAnalyser(analyser);
        // Add() passes no preset of its own, so this general preset is the one that applies to its
        // items.
        model.UpdateGeneralPreset(Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
    }

    // Adds an item and answers its analysis at once, so the item has its streams when the uid is
    // returned. The answer goes to every request still open, so earlier requests must be answered
    // before this is called.
    std::string Add(const std::string& path, const std::vector<Property>& streams)
    {
        const std::string uid = model.AddItem(path, "", "", nullptr, {}, {});
        AnswerPending(Source(path, streams));
        return uid;
    }
    // Answers every request not answered yet with the result, or with the scripted answer of its path.
    void AnswerPending(const ExtractionResult& result = ExtractionResult())
    {
        // A snapshot: a request that arrives while these are being answered lies beyond its end
        // and is left for the next call, because the mark below is set to the size of the
        // snapshot.
        const auto added = analyser->Added();
        for (std::size_t i = answered; i < added.size(); ++i)
            analyser->Answer(added[i].key, result.info ? result : ScriptedAnswer(added[i].path, added[i].request));
        answered = added.size();
    }
    // Makes a new helper each time. A helper keeps a cache of its choices, so a test that needs a
    // fresh reading of the model can ask for another one.
    std::unique_ptr<MediaFileDataHelper> Helper(const std::string& uid)
    {
        return std::make_unique<MediaFileDataHelper>(uid, model, storage);
    }

    TranscoderModel model;
    std::shared_ptr<FakeMediaAnalyser> analyser;
    // The number of requests dealt with so far, used as an index into the analyser's growing list.
    // Requests from this index on are the new ones.
    std::size_t answered = 0;
    boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage> storage = Ordane::Frontdoor::PresetStorage::Create();
};

// A role without a list comes back as an empty list, since that is what toStringList() gives for a
// variant that holds none. Some tests call this for its effect alone: reading the audio list also
// fills the position maps that SetData() needs.
QStringList Labels(const MediaFileDataHelper& helper, int role)
{
    return helper.GetData(role).toStringList();
}

TEST_F(MediaFileStreamsTest, LabelsNameCodecLanguageBitrateAndSubtitleTags)
{
    // The source covers the forms of a label one by one: with and without a language, with full,
    // partial and no subtitle tags, and with a codec id that has no display name.
    const std::string uid =
        Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 127999, "ger"), Audio("aac", 96000),
                            Subtitles("subrip", {"eng", "Director", "Ann"}), Subtitles("subrip", {"", "", "Bob"}),
                            Subtitles("subrip"), Subtitles("nosuchcodec", {"", "Signs", ""})});
    const auto helper = Helper(uid);
    EXPECT_EQ(Labels(*helper, ItemVideoStreamsRole), QStringList({"H.264 / AVC 320x240 800 Kbps", "No Video"}));
    // Kilobits are cut, not rounded: 127999 shows as 127.
    EXPECT_EQ(Labels(*helper, ItemAudioStreamsRole),
              QStringList({"German AAC 127 Kbps", "AAC 96 Kbps", "No Audio"}));
    // A subtitle label is put together from title, language in brackets, author and codec, and
    // missing parts leave no gap. Without any tag it falls back to its number among the subtitles,
    // here #3 for the third one. An unknown codec shows its id.
    EXPECT_EQ(Labels(*helper, ItemSubtitleStreamsRole),
              QStringList({"Director [English] Ann (SubRip (SRT))", "Bob (SubRip (SRT))", "Subtitles #3 (SubRip (SRT))",
                           "Signs (nosuchcodec)", "No Subtitles", "Add Subtitle..."}));
}

TEST_F(MediaFileStreamsTest, AStreamWhoseBitrateIsNotToldShowsNoneAndNeitherDoesAnEstimateOnIt)
{
    // The video of this preset follows the source's bitrate, as a lossless codec's does.
    Property tree("preset");
    tree.SetChildT(IPreset::KEY_ID, std::string("ffv1"));
    tree.SetChildT(IPreset::KEY_NAME, std::string("ffv1"));
    tree.SetChild(IPreset::KEY_TAGS).CreateChildT(IPreset::KEY_TAG, std::string("video"));
    tree.SetChildT(IPreset::KEY_EXTENSION, std::string("mkv"));
    tree.SetChildT(Ordane::Conf::IFormatFile::TAG_CONTAINER, std::string("matroska"));
    // Add() returns a reference to the stream inside the tree. The lines below fill it there, and
    // this has to be finished before the preset is created from the tree.
    Property& stream = tree.SetChild(IPreset::KEY_STREAMS).Add(Property(IPreset::KEY_STREAM));
    stream.SetChildT(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    stream.SetChild(IPreset::KEY_FILTER_VIDEO_CODEC).SetChildT(IFormatCodec::TAG_CODEC_ID, std::string("ffv1"));
    // Replaces the fixture's general preset before the items are added, since they have no preset
    // of their own.
    model.UpdateGeneralPreset(Ordane::Conf::Preset::Create(tree));

    const auto untold = Helper(Add("/m/raw.mkv", {Video("h264", 320, 240, 0), Audio("aac", 0, "ger")}));
    EXPECT_EQ(Labels(*untold, ItemVideoStreamsRole), QStringList({"H.264 / AVC 320x240", "No Video"}));
    EXPECT_EQ(Labels(*untold, ItemAudioStreamsRole), QStringList({"German AAC", "No Audio"}));
    // The estimate needs the source's bitrate here. Without one the role gives an invalid variant
    // and not a size of 0, which would read as a real estimate.
    EXPECT_FALSE(untold->GetData(ItemOutputSizeRole).isValid());
    // 2 s at 800 kb/s.
    const auto told = Helper(Add("/m/told.mkv", {Video("h264", 320, 240, 800000)}));
    // 800000 bits/s * 2 s / 8 = 200000 bytes; lower and upper bound are equal.
    EXPECT_EQ(told->GetData(ItemOutputSizeRole).value<SizePair>(), SizePair(200000, 200000));
}

// Uses an analyser that answers by itself from the script, so the item and the added subtitle file
// need no AnswerPending().
TEST(MediaFileStreamsLabels, ASubtitleOfAnAddedFileShowsItsFileNameOnly)
{
    UseEngineLocale("en_US");
    TranscoderModel model;
    model.SetAnalyser(std::make_shared<FakeMediaAnalyser>(&ScriptedAnswer));
    model.UpdateGeneralPreset(Mp4Preset("general"));
    const std::string uid = model.AddItem("/m/clip.mkv", "", "", nullptr, {}, {});
    model.AddExternalSubtitlesForItem(uid, {"/subs/added.en.srt"});
    MediaFileDataHelper helper(uid, model, Ordane::Frontdoor::PresetStorage::Create());
    const QStringList labels = helper.GetData(ItemSubtitleStreamsRole).toStringList();
    ASSERT_EQ(labels.size(), 4);
    // The subtitle inside the media file has no tags and is named by its number, while the one
    // from the added file is named by that file without its folder. The other two of the four
    // entries are "No Subtitles" and "Add Subtitle...".
    EXPECT_EQ(labels[0], "Subtitles #1 (SubRip (SRT))");
    EXPECT_EQ(labels[1], "added.en.srt");
}

// "No Video" and "No Subtitles" come right after the streams, so their position equals the number
// of streams. With no video stream at all, "No Video" is at position 0 and is the chosen entry.
TEST_F(MediaFileStreamsTest, ListsEndInTheirNoStreamEntriesWhateverTheCount)
{
    const struct {
        const char* name;
        std::vector<Property> streams;
        QStringList video;
        QStringList subtitles;
        int chosenVideo;
        int chosenSubtitles;
    } cases[] = {
        {"audio alone", {Audio("aac", 96000)}, {"No Video"}, {"No Subtitles", "Add Subtitle..."}, 0, 0},
        {"one of each",
         {Video("h264", 320, 240, 800000), Audio("aac", 96000), Subtitles("subrip")},
         {"H.264 / AVC 320x240 800 Kbps", "No Video"},
         {"Subtitles #1 (SubRip (SRT))", "No Subtitles", "Add Subtitle..."},
         0,
         1},
        {"two of each",
         {Video("h264", 320, 240, 800000), Video("h264", 640, 480, 1000000), Audio("aac", 96000),
          Subtitles("subrip"), Subtitles("subrip")},
         {"H.264 / AVC 320x240 800 Kbps", "H.264 / AVC 640x480 1000 Kbps", "No Video"},
         {"Subtitles #1 (SubRip (SRT))", "Subtitles #2 (SubRip (SRT))", "No Subtitles", "Add Subtitle..."},
         0,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = Add(std::string("/m/") + c.name + ".mkv", c.streams);
        // With subtitles off, the chosen position is that of "No Subtitles", which is the number
        // of subtitle streams: 0, 1 and 2 in the three cases.
        model.DisableSubtitlesForItem(uid);
        const auto helper = Helper(uid);
        // The audio list builds all three.
        ASSERT_FALSE(Labels(*helper, ItemAudioStreamsRole).isEmpty());
        EXPECT_EQ(Labels(*helper, ItemVideoStreamsRole), c.video);
        EXPECT_EQ(Labels(*helper, ItemSubtitleStreamsRole), c.subtitles);
        EXPECT_EQ(helper->GetData(ItemSelectedVideoStreamRole), c.chosenVideo);
        // No subtitles are enabled at first: the "No Subtitles" entry.
        EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), c.chosenSubtitles);
    }
}

// Writes a position, reads the same position back and, for the "No ..." entries, checks in the
// model that no stream of that kind is left enabled.
TEST_F(MediaFileStreamsTest, PositionMapsSendEachEntryToItsStreamOrToNone)
{
    const std::string uid = Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 96000),
                                                Audio("aac", 64000), Subtitles("subrip"), Subtitles("subrip")});
    const auto helper = Helper(uid);
    // Read for its effect: the position maps must exist before SetData() can translate a position.
    Labels(*helper, ItemAudioStreamsRole);
    const TranscoderDataItemInfo item = model.GetItem(uid);
    // Position 2 is "No Subtitles", 3 "Add Subtitle...".
    EXPECT_TRUE(helper->SetData(ItemSelectedSubtitleStreamRole, 1));
    // Takes over the model's new state before the choice is read again; without it the read could
    // not tell the written choice from the earlier one.
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 1);
    EXPECT_TRUE(helper->SetData(ItemSelectedSubtitleStreamRole, 2));
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 2);
    EXPECT_TRUE(model.GetItem(uid).GetEnabledSubtitleStreams().empty());
    // Audio: 0 and 1 are streams, 2 is "No Audio".
    EXPECT_TRUE(helper->SetData(ItemSelectedAudioStreamRole, 1));
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedAudioStreamRole), 1);
    EXPECT_TRUE(helper->SetData(ItemSelectedAudioStreamRole, 2));
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedAudioStreamRole), 2);
    EXPECT_TRUE(model.GetItem(uid).GetEnabledAudioStreams().empty());
}

// The position counts in the full list of streams, not among the enabled ones: the second audio
// stream comes first among the enabled, and the answer is 1.
TEST_F(MediaFileStreamsTest, TheChosenStreamIsTheFirstEnabledOne)
{
    const std::string uid =
        Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 96000), Audio("aac", 64000)});
    model.EnableAudioStreamForItem(uid, model.GetItem(uid).GetAudioStreamList()[1], true);
    const auto helper = Helper(uid);
    EXPECT_EQ(helper->GetData(ItemSelectedAudioStreamRole), 1);
    EXPECT_EQ(helper->GetData(ItemSelectedVideoStreamRole), 0);
}

// The default position is 7 here. It differs from the matching position 1, so a fallback cannot
// pass for a match. A null stream and a stream of another file are not found in the list and lead
// to the default, just as an empty list does.
TEST(MediaFileStreamsSelection, DisagreeingListsGiveTheDefaultPosition)
{
    TranscoderModel model;
    model.SetAnalyser(std::make_shared<FakeMediaAnalyser>(&ScriptedAnswer));
    model.UpdateGeneralPreset(Mp4Preset("general"));
    const TranscoderDataItemInfo a = model.GetItem(model.AddItem("/m/a.mkv", "", "", nullptr, {}, {}));
    const TranscoderDataItemInfo b = model.GetItem(model.AddItem("/m/b.mkv", "", "", nullptr, {}, {}));
    const auto streams = a.GetAudioStreamList();
    const struct {
        const char* name;
        Ordane::Frontdoor::ConstStreamInfoList enabled;
        int position;
    } cases[] = {
        {"none enabled", {}, 7},
        {"the second", {streams[1]}, 1},
        {"only the first enabled counts", {streams[1], streams[0]}, 1},
        {"a null stream", {nullptr}, 7},
        {"a stream of another file", {b.GetAudioStreamList()[0]}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MediaFileDataHelper::GetSelectedStream(streams, c.enabled, 7), c.position);
    }
}

// Answers every modal message box with its default button, counting the boxes and keeping the last text.
class AlertCounter {
public:
    // The lambda writes through this, so the counters are up to date as soon as the call that
    // opened the box returns. Closing the box with done() ends its modal loop; otherwise the test
    // would hang in it.
    AlertCounter()
        : m_answerer(
              [this](QMessageBox& box) {
                  ++count;
                  text = box.text();
                  box.done(QMessageBox::Ok);
              },
              nullptr)
    {
        qApp->installEventFilter(&m_answerer);
    }
    // Takes the filter off the application before the answerer is destroyed, so boxes are answered
    // during this object's lifetime and not after it.
    ~AlertCounter() { qApp->removeEventFilter(&m_answerer); }

    int count = 0;
    QString text;

private:
    ModalAlertAnswerer m_answerer;
};

// An output needs audio or video. With the video already off, switching off the audio is refused;
// the same step is allowed once the video is back.
TEST_F(MediaFileStreamsTest, LeavingNeitherAudioNorVideoIsRefusedWithOneAlert)
{
    const std::string uid = Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 96000)});
    const auto helper = Helper(uid);
    Labels(*helper, ItemAudioStreamsRole);
    // No video: position 1.
    ASSERT_TRUE(helper->SetData(ItemSelectedVideoStreamRole, 1));
    helper->Update();
    ASSERT_TRUE(model.GetItem(uid).GetEnabledVideoStreams().empty());

    // Both recorders start after the video was switched off, so they hold nothing but what the
    // refused step causes.
    AlertCounter alerts;
    RecordingModelEvents events(model);
    // With one audio stream, position 1 is "No Audio".
    EXPECT_FALSE(helper->SetData(ItemSelectedAudioStreamRole, 1));
    EXPECT_EQ(alerts.count, 1);
    EXPECT_EQ(alerts.text, "Conversion error (no streams selected)");
    EXPECT_EQ(model.GetItem(uid).GetEnabledAudioStreams().size(), 1u);
    // Rejected, so that the row shows the audio again.
    EXPECT_EQ(events.Events(), std::vector<std::string>{RecordingModelEvents::Line("changed", uid)});

    // With video back and no audio, "No Audio" changes nothing and says nothing.
    ASSERT_TRUE(helper->SetData(ItemSelectedVideoStreamRole, 0));
    helper->Update();
    ASSERT_TRUE(helper->SetData(ItemSelectedAudioStreamRole, 1));
    helper->Update();
    // Here the audio is off already. The false return means that nothing changed, not a refusal,
    // and so the count of alerts stays at 1.
    EXPECT_FALSE(helper->SetData(ItemSelectedAudioStreamRole, 1));
    EXPECT_EQ(alerts.count, 1);
}

// Shows that the chosen subtitle is cached and that Update() keeps this cache, while switching to
// "No Video" drops it.
TEST_F(MediaFileStreamsTest, NoVideoDropsTheCachedSubtitleChoice)
{
    const std::string uid =
        Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 96000), Subtitles("subrip")});
    model.DisableSubtitlesForItem(uid);
    const auto helper = Helper(uid);
    Labels(*helper, ItemAudioStreamsRole);
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 1);
    // Behind the adapter's back; only a cleared cache shows it.
    model.SetSubtitlesStreamForItem(uid, model.GetItem(uid).GetSubtitleStreamList()[0]);
    // The model now has subtitle 0 enabled, yet the helper still gives 1, the cached "No
    // Subtitles", even after Update().
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 1);
    ASSERT_TRUE(helper->SetData(ItemSelectedVideoStreamRole, 1));
    // The cache is gone, so the choice is read from the model and the stream set above appears at
    // position 0.
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 0);
}

// A position outside the lists must give false and leave the model without a single event.
TEST_F(MediaFileStreamsTest, PositionsTheListsDoNotHoldCallNoEngine)
{
    const std::string uid = Add("/m/clip.mkv", {Video("h264", 320, 240, 800000), Audio("aac", 96000),
                                                Audio("aac", 64000), Subtitles("subrip")});
    const auto helper = Helper(uid);
    // Fills the maps first, so that the refusals below come from the positions and not from maps
    // that are still empty.
    Labels(*helper, ItemAudioStreamsRole);
    RecordingModelEvents events(model);
    // The lists hold video 0 to 1, audio 0 to 2 and subtitles 0 to 2, so 2, 3 and 3 are the first
    // positions past them. An invalid variant converts to 0, which is a position of the list, so a
    // range check alone would not refuse it.
    const struct {
        const char* name;
        int role;
        QVariant value;
    } cases[] = {
        {"video past the map", ItemSelectedVideoStreamRole, 2},
        {"audio past the map", ItemSelectedAudioStreamRole, 3},
        {"negative audio", ItemSelectedAudioStreamRole, -1},
        {"audio Add Subtitle", ItemSelectedAudioStreamRole, -2},
        {"subtitles past the map", ItemSelectedSubtitleStreamRole, 3},
        {"invalid", ItemSelectedVideoStreamRole, QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(helper->SetData(c.role, c.value));
    }
    EXPECT_EQ(events.Events(), std::vector<std::string>());
}

// Answers the next modal file dialog with the paths, or cancels it when there are none.
void AnswerFileDialog(const QStringList& paths, QString& folder)
{
    // SetData() blocks in the dialog's own event loop, so the answer is queued beforehand and runs
    // inside that loop. The paths are copied, but the folder is a reference and must live until
    // the timer has fired.
    QTimer::singleShot(0, [paths, &folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        if (paths.isEmpty()) {
            dialog->reject();
            return;
        }
        // QFileDialog takes several names at once as quoted names with spaces between them, so a
        // single path is quoted too.
        QStringList quoted;
        for (const QString& path : paths)
            quoted << '"' + path + '"';
        dialog->selectFile(quoted.join(' '));
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// An item on real files with one added subtitle, c.srt, ready for the "Add Subtitle..." entry at
// position 2.
class MediaFileStreamsExternalTest : public MediaFileStreamsTest {
protected:
    void SetUp() override
    {
        folder = boost::filesystem::path(TemporaryDirectory()) / "subtitles";
        boost::filesystem::create_directories(folder);
        // The files must exist, because the dialog works on the file system. Their content does
        // not matter, since the fake analyser supplies the streams.
        for (const char* name : {"clip.mkv", "a.srt", "b.srt", "c.srt"})
            std::ofstream((folder / name).string()) << "x";
        uid = model.AddItem(Path("clip.mkv"), "", "", nullptr, {}, {});
        // The item's own request is answered before c.srt is added, so that each answer goes to
        // the request it was made for.
        AnswerPending(Source(Path("clip.mkv"), {Video("h264", 320, 240, 800000), Audio("aac", 96000)}));
        // c.srt is the item's already.
        model.AddExternalSubtitlesForItem(uid, {Path("c.srt")});
        AnswerPending(Source(Path("c.srt"), {Subtitles("subrip")}));
        helper = Helper(uid);
        // Positions: 0 c.srt, 1 "No Subtitles", 2 "Add Subtitle...".
        ASSERT_EQ(Labels(*helper, ItemSubtitleStreamsRole), QStringList({"c.srt", "No Subtitles", "Add Subtitle..."}));
        // Sets the mark after everything above, so that Requested() starts out empty and lists
        // just what a test causes.
        answered = analyser->Added().size();
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
    // Looks at the requests from the mark on without moving it, so it can be called repeatedly and
    // leaves the requests unanswered.
    std::vector<std::string> Requested() const
    {
        std::vector<std::string> paths;
        const auto added = analyser->Added();
        for (std::size_t i = answered; i < added.size(); ++i)
            paths.push_back(added[i].path);
        return paths;
    }

    boost::filesystem::path folder;
    std::string uid;
    // A member of the derived class, so it is destroyed before the model in the base class.
    std::unique_ptr<MediaFileDataHelper> helper;
};

TEST_F(MediaFileStreamsExternalTest, AKnownFileIsChosenWithoutAnAddRequest)
{
    QString shownFolder;
    // Queued before SetData(), which does not return until the dialog is closed.
    AnswerFileDialog({QString::fromStdString(Path("c.srt"))}, shownFolder);
    EXPECT_TRUE(helper->SetData(ItemSelectedSubtitleStreamRole, 2));
    EXPECT_EQ(shownFolder, QString::fromStdString(folder.string()));
    // The item has c.srt already, so no analysis is requested, and the existing entry at position
    // 0 becomes the chosen one.
    EXPECT_EQ(Requested(), std::vector<std::string>());
    helper->Update();
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 0);
}

TEST_F(MediaFileStreamsExternalTest, OnlyNewFilesAreRequested)
{
    QString shownFolder;
    AnswerFileDialog({QString::fromStdString(Path("a.srt")), QString::fromStdString(Path("c.srt")),
                      QString::fromStdString(Path("b.srt"))},
                     shownFolder);
    EXPECT_TRUE(helper->SetData(ItemSelectedSubtitleStreamRole, 2));
    std::vector<std::string> requested = Requested();
    // Sorted because the order of the requests is not part of the rule. The known c.srt, picked
    // between the two new files, must be missing.
    std::sort(requested.begin(), requested.end());
    EXPECT_EQ(requested, (std::vector<std::string>{Path("a.srt"), Path("b.srt")}));
}

TEST_F(MediaFileStreamsExternalTest, CancellingAddsNothingAndReadsTheChoiceAgain)
{
    QString shownFolder;
    RecordingModelEvents events(model);
    AnswerFileDialog({}, shownFolder);
    // True even though nothing was added. The one "changed" event makes the row read its choice
    // again, which would otherwise stay on "Add Subtitle...".
    EXPECT_TRUE(helper->SetData(ItemSelectedSubtitleStreamRole, 2));
    EXPECT_EQ(Requested(), std::vector<std::string>());
    EXPECT_EQ(events.Events(), std::vector<std::string>{RecordingModelEvents::Line("changed", uid)});
    EXPECT_EQ(helper->GetData(ItemSelectedSubtitleStreamRole), 1);
}

// The real analysis of a file of two audio languages and two subtitle languages, through the probe program.
TEST(MediaFileStreamsAnalysis, LabelsARealFileInTheInterfaceLanguage)
{
    // The same file under two locales. Language names follow the locale, while the subtitle titles
    // come from the file and stay as they are: "English [English]" becomes "English [Englisch]".
    const struct {
        const char* locale;
        QStringList audioStarts;
        QStringList subtitles;
    } cases[] = {
        {"en_US",
         {"English AAC ", "German Vorbis "},
         {"English [English] (SubRip (SRT))", "Fran\u00e7ais [French] (SubRip (SRT))"}},
        {"de_DE",
         {"Englisch AAC ", "Deutsch Vorbis "},
         {"English [Englisch] (SubRip (SRT))", "Fran\u00e7ais [Franz\u00f6sisch] (SubRip (SRT))"}},
    };
    TranscoderModel model;
    using namespace Ordane::Frontdoor;
    model.SetAnalyser(std::make_shared<MediaInfoExtractorQueueAnalyser>(
        MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE))));
    // Recording starts before the item is added, so no event of its analysis is missed.
    RecordingModelEvents events(model);
    const std::string uid = model.AddItem(MediaFixture("multitrack.mkv"), "", "", Mp4Preset("general"), {}, {});
    // The real analysis finishes later on, so the test waits until the item has left the analyzing
    // state, whether it succeeded or not.
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return model.GetItem(uid).GetStatus() != ITranscoderDataItemInfo::STATUS_ANALYZING;
    }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        UseEngineLocale(c.locale);
        // A new helper for each locale, so that no label made under the previous one is reused.
        MediaFileDataHelper helper(uid, model, PresetStorage::Create());
        const QStringList audio = helper.GetData(ItemAudioStreamsRole).toStringList();
        ASSERT_EQ(audio.size(), 3);
        for (int i = 0; i < 2; ++i) {
            // The bitrate depends on the file, so only the start and the unit of the label are
            // compared. The third audio entry, "No Audio", is left out.
            EXPECT_TRUE(audio[i].startsWith(c.audioStarts[i]) && audio[i].endsWith(" Kbps")) << audio[i].toStdString();
        }
        const QStringList subtitles = helper.GetData(ItemSubtitleStreamsRole).toStringList();
        ASSERT_EQ(subtitles.size(), 4);
        EXPECT_EQ(subtitles[0], c.subtitles[0]);
        EXPECT_EQ(subtitles[1], c.subtitles[1]);
    }
    // The locale is not tied to the model or the helper, so it is put back for the tests that
    // follow.
    UseEngineLocale("en_US");
}

} // namespace
