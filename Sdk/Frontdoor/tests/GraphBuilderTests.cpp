/*
 * Checks how edited stream copies become a conversion request. Helpers make a source description
 * by hand, clone its streams with chosen effects and pass each clone through the three editors and
 * then the builder. Some tests skip the editors and give the builder streams directly, or call one
 * editor alone, to pin down a single rule. The last test runs a real conversion, to show that the
 * request works once a preset and an output path are set.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/AddDecoder.h"
#include "Sdk/Frontdoor/GraphBuilder.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/ReorderingAndOptimizeEffectList.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/WatermarkResizer.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Overseer/Overseer.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Frontdoor;
using namespace Ordane::Testing;
using Ordane::Core::Property;
using Ordane::Proc::IFilterCutController;

namespace {

// Times count in microseconds, so the 86400000000 used below is 86400 of these, one whole day.
const avTime kSecond = 1000000;

// The kind becomes the entry's name. The index is stored as a 64-bit number, the form
// StreamInfoEx::GetIndex reads back.
Property Stream(const std::string& kind, long long index, const std::string& codec)
{
    Property stream(kind);
    stream.SetChildT(MediaSourceInfo::STREAM_INDEX, index);
    stream.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, codec);
    return stream;
}

// A source of one video (0, h264), one audio (1, aac) and one subtitle stream (2, subrip).
boost::intrusive_ptr<const MediaSourceInfo> Source(const std::string& path)
{
    // A tree made by hand lets the tests choose paths freely without analysing a file first. The
    // same three streams are described whatever the path, so a test that converts a real file
    // needs one whose stream order agrees.
    Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::SOURCE_PATH, path);
    tree.SetChildT(MediaSourceInfo::FORMAT_ID, std::string("mov,mp4,m4a,3gp,3g2,mj2"));
    tree.SetChildT(MediaSourceInfo::FILE_SIZE, 1000LL);
    Property& streams = tree.SetChild(MediaSourceInfo::STREAMS);
    streams.Add(Stream(Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO, 0, "h264"));
    streams.Add(Stream(Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO, 1, "aac"));
    streams.Add(Stream(MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE, 2, "subrip"));
    return MediaSourceInfo::CreateFromProperty(tree);
}

// The cut comes back as a list of one, ready to serve as an item's global effects.
std::vector<Property> CutOf(avTime start, avTime end)
{
    Property cut = IFilterCutController::MakeEmptySettings();
    IFilterCutController::AddInterval(cut, IFilterCutController::MakeInterval(start, end, false));
    return {cut};
}

Property FrameRate(long long fps)
{
    Property rate(Proc::IFilterFrameRate::CLASS_ID);
    rate.CreateChildT(Conf::IFormatCodecVideo::TAG_FPS, fps);
    return rate;
}

// The preview's copies as the controller makes them: each edited in its order, then given to the builder.
GraphBuilder Build(const std::vector<boost::intrusive_ptr<StreamInfoBase>>& copies,
                   const std::vector<Property>& globalEffects, const std::string& presetId)
{
    // The builder and the reordering editor get the same global effects: the builder takes the
    // item's cut from them, and the editor thins each stream's own list.
    GraphBuilder builder(globalEffects);
    AddDecoder decoder;
    ReorderingAndOptimizeEffectList reordering(globalEffects);
    WatermarkResizer resizer(ShippedPreset(presetId)->GetProperty());
    for (const auto& copy : copies) {
        copy->Accept(decoder);
        copy->Accept(reordering);
        copy->Accept(resizer);
        // The builder must come last, because it takes the copy's effects as the editors left
        // them; visited earlier, it would record entries that are dropped afterwards.
        copy->Accept(builder);
    }
    return builder;
}

boost::intrusive_ptr<StreamInfoBase> CopyOf(const MediaSourceInfo& source, std::size_t position,
                                            const StreamInfoBase::EffectList& effects)
{
    // The editors change what they visit, so they get a clone and the source's own description
    // stays untouched. Copy mode is the start state; the first test expects the request not to
    // copy.
    return source.GetStreamInfo(position, StreamInfoBase::TRANSCODING_MODE_COPY, effects)->Clone();
}

} // namespace

TEST(GraphBuilderMetaGraph, TheEditedCopiesBecomeTheRequest)
{
    const Property rotate = ApplyEffects({Rotation(90, false)});
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Property first = Watermark(0.1, 0.1, 0.2, 0.2, 0, true);
    const Property second = Watermark(0.6, 0.6, 0.3, 0.3, 100, false);
    const std::vector<Property> globalEffects = CutOf(0, 86400000000LL);
    // Resizes, effect entries and watermarks each come in pairs here, with the item's cut at the
    // end. The 1280x720 resize and the colour entry win as the last of their class, the first
    // watermark wins as the first, and the cut goes. Survivors keep their places, which is why the
    // watermark precedes the resize in the expected list.
    const StreamInfoBase::EffectList videoEffects{FrameRate(25), Resize(640, 480), rotate, first,
                                                  Resize(1280, 720), colour, second, globalEffects.front()};
    const auto source = Source("/media/clip.mp4");
    const auto original = source->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_COPY, videoEffects);
    const Property captions = Captions("Preview", Color(0xFFFFFF, 255), Color(0x000000, 255));

    // Audio is given before video on purpose: the request sorts streams by kind, and each keeps
    // its index in the source.
    GraphBuilder builder = Build({CopyOf(*source, 1, {Proc::IFilterResample::MakeDefaultSettings()}), original->Clone(),
                                  CopyOf(*source, 2, {})},
                                 globalEffects, "mp4_h264_aac");
    builder.SetCaptions(captions);
    builder.SetWatermarkPicture("/pictures/logo.png");
    builder.SetDeinterlaceMethod("bwdif");
    const Proc::ConversionRequest request = builder.GetMetaGraph();

    ASSERT_EQ(1u, request.videoStreams.size());
    const Proc::ConversionStream& video = request.videoStreams.front();
    EXPECT_EQ(std::vector<std::string>{"/media/clip.mp4"}, video.sourceFiles);
    EXPECT_EQ(0u, video.streamIndex);
    EXPECT_FALSE(video.copy);
    // Of each class the entry the filter builder reads, in list order; the cut holds for the whole item.
    EXPECT_EQ((std::vector<Property>{FrameRate(25), first, Resize(1280, 720), colour}), video.effects);
    ASSERT_EQ(1u, request.audioStreams.size());
    EXPECT_EQ(1u, request.audioStreams.front().streamIndex);
    EXPECT_FALSE(request.audioStreams.front().copy);
    EXPECT_EQ(std::vector<Property>{Proc::IFilterResample::MakeDefaultSettings()}, request.audioStreams.front().effects);
    ASSERT_EQ(1u, request.subtitleStreams.size());
    EXPECT_EQ(2u, request.subtitleStreams.front().streamIndex);
    // The item's cut runs from 0 to a whole day, which limits nothing, so neither bound is set.
    EXPECT_EQ(avTimeNone, request.cutStart);
    EXPECT_EQ(avTimeNone, request.cutEnd);
    EXPECT_EQ(captions, request.captions);
    EXPECT_EQ("/pictures/logo.png", request.watermarkPicture);
    EXPECT_TRUE(request.autoDeinterlace);
    EXPECT_EQ("bwdif", request.deinterlaceMethod);
    EXPECT_EQ(Core::Overseer::Instance().GetDecoderCodecPolicy(), request.decoderPolicy);
    // The builder leaves the preset, the output path and joining unset; whoever runs the
    // conversion fills in what it needs, as the last test does.
    EXPECT_FALSE(request.preset);
    EXPECT_TRUE(request.outputPath.empty());
    EXPECT_FALSE(request.join);

    // The item's own description is left as it was.
    EXPECT_EQ(videoEffects, original->GetEffectList());
    EXPECT_EQ(StreamInfoBase::TRANSCODING_MODE_COPY, original->GetTranscodingMode());
}

TEST(GraphBuilderMetaGraph, TheCutIsKeptUnlessItSpansTheWholeDay)
{
    struct Row {
        const char* name;
        std::vector<Property> globalEffects;
        avTime start;
        avTime end;
    };
    // Settings without an interval differ from having no cut entry at all, yet must give the same
    // unset bounds.
    Property noInterval = IFilterCutController::MakeEmptySettings();
    // Each bound is judged by itself. From 2 s to 90000 s the start stays and the end, past the
    // day's 86400 s, is unset; from -1 s to 3 s the start is unset and the end stays.
    const std::vector<Row> rows = {
        {"no cut", {}, avTimeNone, avTimeNone},
        {"the preview's whole day", CutOf(0, 86400000000LL), avTimeNone, avTimeNone},
        {"past the whole day", CutOf(2 * kSecond, 90000000000LL), 2 * kSecond, avTimeNone},
        {"a trim", CutOf(2 * kSecond, 5 * kSecond), 2 * kSecond, 5 * kSecond},
        {"a start before the media's", CutOf(-kSecond, 3 * kSecond), avTimeNone, 3 * kSecond},
        {"an entry without its interval", {noInterval}, avTimeNone, avTimeNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No stream is visited, which shows that the cut comes from the global effects alone.
        const Proc::ConversionRequest request = GraphBuilder(row.globalEffects).GetMetaGraph();
        EXPECT_EQ(row.start, request.cutStart);
        EXPECT_EQ(row.end, request.cutEnd);
    }
}

TEST(GraphBuilderMetaGraph, ATitlesFilesReplaceItsFolderOnly)
{
    const auto dvd = Source("/media/DVD");
    const auto other = Source("/media/commentary.mka");
    GraphBuilder builder({});
    // The first argument is matched with a stream's source path. The DVD's video stream gets both
    // VOB files in this order, while the commentary keeps its own path.
    builder.SetSourceFiles("/media/DVD", {"/media/DVD/VIDEO_TS/VTS_01_1.VOB", "/media/DVD/VIDEO_TS/VTS_01_2.VOB"});
    dvd->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {})->Accept(builder);
    other->GetStreamInfo(1, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {})->Accept(builder);
    const Proc::ConversionRequest request = builder.GetMetaGraph();
    ASSERT_EQ(1u, request.videoStreams.size());
    EXPECT_EQ((std::vector<std::string>{"/media/DVD/VIDEO_TS/VTS_01_1.VOB", "/media/DVD/VIDEO_TS/VTS_01_2.VOB"}),
              request.videoStreams.front().sourceFiles);
    ASSERT_EQ(1u, request.audioStreams.size());
    EXPECT_EQ(std::vector<std::string>{"/media/commentary.mka"}, request.audioStreams.front().sourceFiles);

    // An empty list is refused, as a stream needs at least one file to read.
    EXPECT_THROW(builder.SetSourceFiles("/media/DVD", {}), Core::IOException);
    // No deinterlacing is asked for with an empty name; until set, the conversion's default holds.
    builder.SetDeinterlaceMethod("");
    EXPECT_FALSE(builder.GetMetaGraph().autoDeinterlace);
    // Comparing with a fresh ConversionRequest keeps the test right if the conversion's defaults
    // change.
    EXPECT_EQ(Proc::ConversionRequest().deinterlaceMethod, GraphBuilder({}).GetMetaGraph().deinterlaceMethod);
    EXPECT_EQ(Proc::ConversionRequest().autoDeinterlace, GraphBuilder({}).GetMetaGraph().autoDeinterlace);
}

TEST(GraphBuilderMetaGraph, AJoinedStreamHasNoSourceToPreview)
{
    // One member is enough: the builder refuses the composite itself, unlike the source queries,
    // which would answer for that first member.
    const auto joined = StreamInfoComposite::Create({Source("/a.mp4")->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {})},
                                                    StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
    GraphBuilder builder({});
    EXPECT_THROW(joined->Accept(builder), std::invalid_argument);
}

TEST(GraphBuilderEditors, TheOptimizedListKeepsWhatTheFilterBuilderReads)
{
    const Property rotate = ApplyEffects({Rotation(90, false)});
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Property first = Watermark(0.1, 0.1, 0.2, 0.2, 0, true);
    const Property second = Watermark(0.6, 0.6, 0.3, 0.3, 100, false);
    // Without the IS_WATERMARK child these settings no longer count as a watermark, so the rule
    // that keeps only the first watermark must pass them by.
    Property mixer = Proc::IFilterWatermark::MakeSettings();
    mixer.RemoveChild(Proc::IFilterWatermark::IS_WATERMARK);
    Property resample = Proc::IFilterResample::MakeDefaultSettings();
    struct Row {
        const char* name;
        std::vector<Property> globalEffects;
        std::vector<Property> effects;
        std::vector<Property> kept;
    };
    // In the third row six entries shrink to three: the 640x480 resize, the 25 fps rate and the
    // rotation each give way to a later entry of their class. The row of mixers and resamplers
    // keeps its repeats, since neither class is thinned. In the last row the stream's own cut goes
    // although its interval differs from the global one.
    const std::vector<Row> rows = {
        {"empty", {}, {}, {}},
        {"one of each", {}, {FrameRate(25), Resize(640, 480), rotate, first},
         {FrameRate(25), Resize(640, 480), rotate, first}},
        {"the last resize, frame rate and effects", {},
         {Resize(640, 480), FrameRate(25), rotate, Resize(320, 240), colour, FrameRate(30)},
         {Resize(320, 240), colour, FrameRate(30)}},
        {"the first watermark", {}, {first, second}, {first}},
        {"other mixers and resamplers stay", {}, {resample, mixer, resample, second, mixer},
         {resample, mixer, resample, second, mixer}},
        {"no cut in a stream", CutOf(0, kSecond), {CutOf(0, 2 * kSecond).front(), rotate}, {rotate}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Optimized works on a bare list, so the rule is tested without a stream or a visit.
        EXPECT_EQ(row.kept, ReorderingAndOptimizeEffectList(row.globalEffects).Optimized(row.effects));
    }
}

TEST(GraphBuilderEditors, WatermarksAreDroppedOnlyWhenThePresetMakesNoVideo)
{
    const Property watermark = Watermark(0.6, 0.6, 0.3, 0.3, 100, true);
    const Property rotate = ApplyEffects({Rotation(90, false)});
    const auto source = Source("/media/clip.mp4");
    for (const std::string& presetId : {std::string("mp4_h264_aac"), std::string("mp3_128")}) {
        SCOPED_TRACE(presetId);
        const Proc::ConversionRequest request =
            Build({CopyOf(*source, 0, {rotate, watermark})}, {}, presetId).GetMetaGraph();
        ASSERT_EQ(1u, request.videoStreams.size());
        // The audio preset removes the watermark but not the rotation, so the resizer touches no
        // other effect. The video stream itself also stays in the request.
        const std::vector<Property> kept =
            presetId == "mp3_128" ? std::vector<Property>{rotate} : std::vector<Property>{rotate, watermark};
        EXPECT_EQ(kept, request.videoStreams.front().effects);
    }
    // The constructor already creates the preset to look for video, so a wrong description fails
    // here, before any stream is visited.
    EXPECT_ANY_THROW(WatermarkResizer(Property("notAPreset")));
}

// The preview's request converts as it is, with the item's preset set, and the copy's own resize holds.
TEST(GraphBuilderMetaGraph, TheRequestConvertsWithThePreset)
{
    const auto preset = ShippedPreset("mp4_h264_aac_720p");
    const auto source = Source(MediaFixture("h264_aac.mp4"));
    std::vector<Property> videoEffects;
    const Property description =
        preset->GetStreamDescription(preset->GetStreamIndices(Conf::IPreset::STREAM_TYPE_VIDEO).front());
    // The copy takes over the preset's own frame rate and resize, as far as the preset has them; a
    // missing entry is simply skipped.
    for (const std::string& id : {Proc::IFilterFrameRate::CLASS_ID, Proc::IFilterResize::CLASS_ID}) {
        if (const Property* entry = description.FindChild(id))
            videoEffects.push_back(*entry);
    }
    // The whole-day cut must not shorten the result, which the duration check below confirms.
    Proc::ConversionRequest request =
        Build({CopyOf(*source, 0, videoEffects), CopyOf(*source, 1, {})}, CutOf(0, 86400000000LL), preset->GetId())
            .GetMetaGraph();
    request.preset = preset;
    request.outputPath = OutputPath("graph_builder_720p.mp4");
    const RunResult run = RunConversion(request);
    ASSERT_EQ(Proc::NO_ERROR_CODE, run.code) << run.message;
    const Proc::MediaInput output(request.outputPath);
    // The tolerance leaves room for the output's duration not falling on exactly two seconds.
    EXPECT_NEAR(2.0, DurationSeconds(output), 0.2);
    EXPECT_EQ(2, output.GetStreamCount());
    // Stream 0 is the video, and its height of 720 shows that the resize carried by the copy took
    // effect.
    EXPECT_EQ(720, output.GetStreamParameters(0).height);
}
