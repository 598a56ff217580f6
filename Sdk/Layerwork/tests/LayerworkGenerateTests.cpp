/*
 * Runs Layerwork::Generate on fixture files and reads the streams it registers. The central test
 * converts each request to a file as well and compares the pictures of both at one second; the
 * others cover failures, a source cut off, reads switching between filters, subtitles, sound and a
 * title in several files. PreviewRequest builds most of the requests, and the local Generate
 * returns a Preview that holds both registrars. Streams of one Preview share their input, so the
 * order of reads within a test matters.
 */
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Layerwork/Layerwork.h"
#include "Sdk/Pipeworks/CodecFactory.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/PresetStreams.h"
#include "Sdk/Pipeworks/PreviewOutputFilter.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"
#include "Sdk/Pipeworks/tests/PreviewPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;
using Ordane::Core::Property;

namespace {

// One second in avTime units, which makes the unit a microsecond.
const avTime kSecond = 1000000;

// Keeps the filters the preview relies on.
class Registrar : public IIntermediatePinRegistrar, public RefCounted {
public:
    using IIntermediatePinRegistrar::Register;
    // The using declaration keeps the base's other Register overloads visible, which these
    // overrides would otherwise hide.
    void Register(const boost::intrusive_ptr<IFilterDeinterlace>& filter, long long) override { deinterlace = filter; }
    void Register(const boost::intrusive_ptr<IFilterSubtitleDrawer>& filter, long long) override { drawer = filter; }
    void Register(const boost::intrusive_ptr<IFilterApplyEffectsVideo>& filter, long long) override
    {
        effects = filter;
    }

    // These stay null until Generate registers the filter; a null drawer is how a test sees that
    // no subtitles were asked for.
    boost::intrusive_ptr<IFilterDeinterlace> deinterlace;
    boost::intrusive_ptr<IFilterSubtitleDrawer> drawer;
    boost::intrusive_ptr<IFilterApplyEffectsVideo> effects;
};

// Holds the registrars, and through them the registered streams and filters, for as long as a test
// reads from them.
struct Preview {
    boost::intrusive_ptr<PlaybackOutputPinRegistrarBaseImpl> output = PlaybackOutputPinRegistrarBaseImpl::Create();
    boost::intrusive_ptr<Registrar> filters{new Registrar};
};

Preview Generate(const ConversionRequest& request)
{
    Preview preview;
    Layerwork::Generate(CodecFactory::Create(), request, preview.output, preview.filters);
    return preview;
}

// The video stream's list as the controller's copy holds it: the preset's frame rate and resize, then the effects.
std::vector<Property> PresetFilters(const std::string& presetId)
{
    const auto preset = ShippedPreset(presetId);
    const Property description = StreamDescriptions(*preset, Conf::IPreset::STREAM_TYPE_VIDEO).front();
    std::vector<Property> filters;
    // The order of the ids sets the order of the filters, and an entry the preset lacks is
    // skipped.
    for (const std::string& id : {IFilterFrameRate::CLASS_ID, IFilterResize::CLASS_ID}) {
        if (const Property* entry = description.FindChild(id))
            filters.push_back(*entry);
    }
    return filters;
}

// What a test adds to the preset: stream effects, captions for the whole request, and the
// watermark picture.
struct Item {
    std::vector<Property> effects;
    Property captions;
    // Supplies only the picture's path. The watermark's placement is an entry in effects, so the
    // two are set together.
    bool watermark = false;
};

ConversionRequest PreviewRequest(const std::string& presetId, const Item& item,
                                 const std::string& fixture = "h264_aac.mp4")
{
    ConversionRequest request;
    // The fixtures used here are expected to have their pictures in stream 0 and their sound in
    // stream 1.
    ConversionStream video = SourceStream(MediaFixture(fixture), 0);
    video.effects = PresetFilters(presetId);
    // The item's effects go behind the preset's filters, in the order the list is expected to
    // have.
    video.effects.insert(video.effects.end(), item.effects.begin(), item.effects.end());
    request.videoStreams = {video};
    request.audioStreams = {SourceStream(MediaFixture(fixture), 1)};
    request.captions = item.captions;
    request.watermarkPicture = item.watermark ? MediaFixture("logo.png") : std::string();
    return request;
}

Property WhiteCaptions()
{
    return Captions("Preview", Color(0xFFFFFF, 255), Color(0x000000, 255));
}

struct EffectRow {
    // Also names the converted file, so each row needs a name of its own.
    const char* name;
    std::string presetId;
    Item item;
    // The same item without the effect, which the row's picture must be told apart from; none for the plain rows.
    bool hasEffect;
    Item without;
};

std::vector<EffectRow> EffectRows()
{
    const Property rotate90 = ApplyEffects({Rotation(90, false)});
    const Property keepFrame = ApplyEffects({Rotation(90, true)});
    const Property rotate270 = ApplyEffects({Rotation(270, false)});
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Property watermark = Watermark(0.6, 0.6, 0.3, 0.3, 100, true);
    // Rotation and colour share one apply-effects entry here, while the watermark is an entry of
    // its own and the captions belong to the request.
    Item all{{ApplyEffects({Rotation(90, false), ColorBalance(60, 30, 45, -50)}), watermark}, WhiteCaptions(), true};
    return {
        {"none", "mp4_h264_aac", {}, false, {}},
        {"none_720p", "mp4_h264_aac_720p", {}, false, {}},
        {"rotate_90", "mp4_h264_aac", {{rotate90}, Property(), false}, true, {}},
        {"rotate_90_keeping_the_frame", "mp4_h264_aac", {{keepFrame}, Property(), false}, true, {}},
        {"rotate_270", "mp4_h264_aac", {{rotate270}, Property(), false}, true, {}},
        {"colour_balance", "mp4_h264_aac", {{colour}, Property(), false}, true, {}},
        {"watermark", "mp4_h264_aac", {{watermark}, Property(), true}, true, {}},
        {"captions", "mp4_h264_aac", {{}, WhiteCaptions(), false}, true, {}},
        {"all_four", "mp4_h264_aac", all, true, {}},
    };
}

// Converts each row's request to a file and previews the same request, then compares the two
// pictures at one second. Rows with an effect are also held against a preview without it.
TEST(LayerworkGeneratePreviewEqualsOutput, EachEffectAsTheConvertedFileShowsIt)
{
    for (const EffectRow& row : EffectRows()) {
        SCOPED_TRACE(row.name);
        const ConversionRequest previewed = PreviewRequest(row.presetId, row.item);
        ConversionRequest converted = previewed;
        // Only pictures are compared, so the conversion is spared the sound.
        converted.audioStreams.clear();
        converted.preset = ShippedPreset(row.presetId);
        converted.outputPath = OutputPath(std::string(row.name) + ".mp4");
        const RunResult run = RunConversion(converted);
        ASSERT_EQ(NO_ERROR_CODE, run.code) << run.message;

        // The Preview is a temporary that lives to the end of this statement, so its graph is
        // still there while PictureAt reads.
        const auto picture = PictureAt(*Generate(previewed).output->GetVideoStream(), kSecond);
        ASSERT_TRUE(picture);
        // The picture on show at one second starts no later than that and ends after it.
        EXPECT_LE(picture->GetTime(), kSecond);
        EXPECT_GT(picture->GetTime() + picture->GetDuration(), kSecond);
        const LumaPlane preview = LumaOf(*picture);
        const LumaPlane output = DecodedLumaAt(converted.outputPath, kSecond);
        ASSERT_EQ(output.width, preview.width);
        ASSERT_EQ(output.height, preview.height);
        // Cross-multiplied so that unreduced ratios still match: 4/3 against 8/6 gives 4 * 6 = 8 *
        // 3 = 24.
        EXPECT_EQ(output.aspectNum * preview.aspectDen, preview.aspectNum * output.aspectDen);
        const double psnr = Psnr(preview, output);
        const double block = LargestBlockDifference(preview, output);
        // Printed for passing rows too, which shows how near each one is to the limits below.
        std::printf("%-30s PSNR %.1f dB, largest block difference %.1f\n", row.name, psnr, block);
        // PSNR judges the picture as a whole; the block limit catches a fault in one small area,
        // which an average over the picture would hide.
        EXPECT_GE(psnr, 35.0);
        EXPECT_LE(block, 6.0);
        if (!row.hasEffect)
            continue;
        const auto plain = PictureAt(*Generate(PreviewRequest(row.presetId, row.without)).output->GetVideoStream(),
                                     kSecond);
        ASSERT_TRUE(plain);
        const LumaPlane other = LumaOf(*plain);
        // A turn that keeps the whole picture is told apart by its size already.
        if (other.width != output.width || other.height != output.height)
            continue;
        // Without this, an effect missing from both preview and file would pass, as the two would
        // still agree. Some block of the file has to differ from the plain preview by at least 20.
        EXPECT_GE(LargestBlockDifference(other, output), 20.0);
    }
}

TEST(LayerworkGenerateFailures, AMissingSourceIsAnIoErrorAndABadGraphIsNot)
{
    for (const char* fixture : {"no_such_file.mp4", "empty.mp4", "text.mp4"}) {
        ConversionRequest unreadable;
        // With no audio stream in the request, the exception has to come from opening the video
        // source.
        unreadable.videoStreams = {SourceStream(MediaFixture(fixture), 0)};
        EXPECT_THROW(Generate(unreadable), Core::IOException) << fixture;
    }

    ConversionRequest interlaced;
    interlaced.videoStreams = {SourceStream(MediaFixture("interlaced.mkv"), 0)};
    interlaced.deinterlaceMethod = "no_such_deinterlacer";
    // The handler for Core::IOException stands first, so a file error cannot be taken for the
    // expected std::runtime_error.
    try {
        Generate(interlaced);
        FAIL() << "An unknown deinterlacing filter was built";
    } catch (const Core::IOException& error) {
        FAIL() << "A graph failure is reported as a file failure: " << error.what();
    } catch (const std::runtime_error& error) {
        // The filter's name is put in front by Built; the method's name has to come from the error
        // text it passes on.
        EXPECT_NE(std::string::npos, std::string(error.what()).find("DeinterlaceFilter")) << error.what();
        EXPECT_NE(std::string::npos, std::string(error.what()).find("no_such_deinterlacer")) << error.what();
    }
}

// A file cut off: its pictures end where its data does, as a file that ends there.
TEST(LayerworkGenerateFailures, ACutOffSourceEndsItsReadsEarly)
{
    const Preview preview = Generate(PreviewRequest("mp4_h264_aac", {}, "truncated.mp4"));
    int frames = 0;
    // The end of the data has to show as a null picture: an exception from Read would fail the
    // test.
    while (preview.output->GetVideoStream()->Read())
        ++frames;
    // Drained only to show that the sound's reads come to an end as well.
    while (preview.output->GetAudioStream()->Read()) {
    }
    EXPECT_LT(frames, 50);
}

// Reads first from the output, then from the deinterlacer at the head of its chain, then from the
// output again. Both draw on one source, so time has to move forward across the switches.
TEST(LayerworkGenerateSeeks, SwitchingViewsContinuesFromTheSharedInput)
{
    const Preview preview = Generate(PreviewRequest("mp4_h264_aac", {}));
    const auto output = preview.output->GetVideoStream();
    const auto picture = PictureAt(*output, kSecond);
    ASSERT_TRUE(picture);
    EXPECT_LE(picture->GetTime(), kSecond);
    EXPECT_GT(picture->GetTime() + picture->GetDuration(), kSecond);
    avTime last = picture->GetTime();
    // Each of the ten frames must be later than the one before, and the first later than the
    // picture found through the output.
    for (int i = 0; i < 10; ++i) {
        const auto tapped = preview.filters->deinterlace->Read();
        ASSERT_TRUE(tapped);
        EXPECT_GT(tapped->GetTime(), last);
        last = tapped->GetTime();
    }
    const auto next = output->Read();
    ASSERT_TRUE(next);
    // Compared with the last frame taken from the deinterlacer, not with the output's own last
    // picture: the output goes on from where the input now stands.
    EXPECT_GT(next->GetTime(), last);
}

// An enabled subtitle stream puts the drawer in: the source view reads it, the output view draws through it.
// The fixture's first SubRip line lasts from 0.2 s to 1.0 s.
TEST(LayerworkGenerateSubtitles, AnEnabledSubtitleStreamShowsInTheBottomBandOfBothViews)
{
    const ConversionRequest plain = PreviewRequest("mp4_h264_aac", {}, "multitrack.mkv");
    // Differs from the plain request only by the subtitle stream, so a difference between the
    // pictures comes from the drawn text.
    ConversionRequest subtitled = plain;
    subtitled.subtitleStreams = {SourceStream(MediaFixture("multitrack.mkv"), 3)};
    const Preview without = Generate(plain);
    const Preview with = Generate(subtitled);
    EXPECT_FALSE(without.filters->drawer);
    ASSERT_TRUE(with.filters->drawer);

    const auto lumaAt = [](IStreamVideo& stream) {
        // Half a second lies within the line's 0.2 s to 1.0 s.
        const auto picture = PictureAt(stream, kSecond / 2);
        EXPECT_TRUE(picture);
        // ASSERT_TRUE cannot be used in a lambda that returns a value, so a missing picture gives
        // an empty plane instead of a null dereference.
        return picture ? LumaOf(*picture) : LumaPlane();
    };
    // Each pair has the subtitled picture first. The source view sets the drawer against the plain
    // graph's deinterlacer, which is where the drawer would take its input.
    const std::pair<LumaPlane, LumaPlane> views[] = {
        {lumaAt(*with.filters->drawer), lumaAt(*without.filters->deinterlace)},
        {lumaAt(*with.output->GetVideoStream()), lumaAt(*without.output->GetVideoStream())},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(&view == &views[0] ? "source view" : "output view");
        ASSERT_EQ(view.second.width, view.first.width);
        ASSERT_EQ(view.second.height, view.first.height);
        // Limits the comparison to the bottom quarter: a height of 180 gives 180 * 3 / 4 = 135 as
        // the start.
        const double band = LargestBlockDifference(view.first, view.second, view.first.height * 3 / 4);
        EXPECT_GE(band, 20.0);
        // The whole picture may differ by hardly more than the band does, so the strongest change
        // has to lie in the band.
        EXPECT_LE(LargestBlockDifference(view.first, view.second), band + 1.0);
    }
}

TEST(LayerworkGenerateAudio, PackedStereoSixteenBitsAtTheSourceRateWithoutGaps)
{
    const Preview preview = Generate(PreviewRequest("mp4_h264_aac", {}));
    const auto audio = preview.output->GetAudioStream();
    ASSERT_TRUE(audio);
    // Means that no block has been read yet, so the first block's start is not checked.
    avTime next = avTimeNone;
    long long samples = 0;
    while (const auto block = audio->Read()) {
        EXPECT_EQ(AV_SAMPLE_FMT_S16, block->GetSampleFormat());
        EXPECT_EQ(2, block->GetChannelCount());
        EXPECT_EQ(44100, block->GetSampleRate());
        if (next != avTimeNone) {
            // Each block has to start where the last one ended, give or take one microsecond.
            EXPECT_NEAR(next, block->GetTime(), 1);
        }
        next = block->GetTime() + block->GetDuration();
        samples += block->GetSampleCount();
    }
    // Two seconds of sound make 88200 samples, with a tenth of a second, 4410 samples, allowed
    // either way.
    EXPECT_NEAR(2 * 44100, samples, 44100 / 10);
}

TEST(LayerworkGenerateDvd, ATitleReadsAcrossItsFiles)
{
    const std::string folder = MediaFixture("dvd") + "/VIDEO_TS/";
    ConversionRequest request;
    ConversionStream video;
    // Both files form one source, in playing order, and the stream index applies to the title as a
    // whole.
    video.sourceFiles = {folder + "VTS_01_1.VOB", folder + "VTS_01_2.VOB"};
    video.streamIndex = 0;
    request.videoStreams = {video};
    const auto output = Generate(request).output->GetVideoStream();
    avTime end = avTimeNone;
    int frames = 0;
    while (const auto picture = output->Read()) {
        if (end != avTimeNone) {
            // Allows a millisecond between the end of one picture and the start of the next,
            // across the change of file too.
            EXPECT_NEAR(end, picture->GetTime(), 1000) << "frame " << frames;
        }
        end = picture->GetTime() + picture->GetDuration();
        ++frames;
    }
    // The last picture has to end after 1500000 microseconds, or 1.5 s.
    EXPECT_GT(end, 3 * kSecond / 2);
}

} // namespace
