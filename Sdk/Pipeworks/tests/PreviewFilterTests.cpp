/*
 * Tests the preview's picture filters, and the filter that prepares its sound, over fixture files.
 * MakeChain joins a decoded source, the deinterlacer, an optional subtitle drawer and the output
 * filter. Pictures are then taken at two points, Input() before the effects and output after them.
 * They are compared by luma with the file's own decoded pictures, with a converted file, or with a
 * second chain made with the wanted effects from the start. Effects are changed on a running chain
 * through UpdateItemEffects or Initialize; one test does so while a Reader pulls pictures on
 * another thread.
 */
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/DeinterlaceFilter.h"
#include "Sdk/Pipeworks/Effects/IFilterAudioFormatter.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResample.h"
#include "Sdk/Pipeworks/Effects/IResample.h"
#include "Sdk/Pipeworks/PreviewOutputFilter.h"
#include "Sdk/Pipeworks/ResampleFilter.h"
#include "Sdk/Pipeworks/StreamSettings.h"
#include "Sdk/Pipeworks/SubtitleDrawerFilter.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"
#include "Sdk/Pipeworks/tests/PreviewPictures.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;
using Ordane::Core::Property;

namespace {

// avTime counts microseconds.
const avTime kSecond = 1000000;

// A preview's video filters over one file, as the preview's composition puts them in a row.
struct Chain {
    boost::intrusive_ptr<DecodedMediaSource> source;
    boost::intrusive_ptr<DeinterlaceFilter> deinterlace;
    // Null unless MakeChain is given a subtitle stream; Input() then falls back to the
    // deinterlacer.
    boost::intrusive_ptr<SubtitleDrawerFilter> drawer;
    boost::intrusive_ptr<PreviewOutputFilter> output;

    // The source view.
    IStreamVideo& Input() const { return drawer ? static_cast<IStreamVideo&>(*drawer) : *deinterlace; }
};

// subtitleStream: the stream of the file drawn over the pictures; -1 for none.
Chain MakeChain(const ConversionRequest& request, int subtitleStream = -1)
{
    const ConversionStream& stream = request.videoStreams.front();
    Chain chain;
    // The last two arguments pick the picture stream and the sound stream; -1 opens no sound here.
    chain.source = DecodedMediaSource::Open(stream.sourceFiles, static_cast<int>(stream.streamIndex), -1);
    const MediaStreamParameters& parameters = chain.source->GetVideoParameters();
    FilterGraphBuilder::VideoSettings settings =
        MakeVideoSettings(request, stream, Property(), parameters, StreamCut());
    // The subtitles come from the same file as the pictures, so only the stream number has to be
    // given.
    if (subtitleStream >= 0) {
        settings.subtitleFile = stream.sourceFiles.front();
        settings.subtitleStream = subtitleStream;
    }
    chain.deinterlace = DeinterlaceFilter::Create(chain.source->GetVideoStream(), parameters, settings);
    // Each filter is prepared before the next is created from it, since the next one takes its
    // GetOutputParameters().
    chain.deinterlace->Prepare();
    boost::intrusive_ptr<VideoFilterStream> tap = chain.deinterlace;
    if (subtitleStream >= 0) {
        chain.drawer = SubtitleDrawerFilter::Create(tap, tap->GetOutputParameters(), settings);
        chain.drawer->Prepare();
        // The output filter below reads from whichever filter is last in the row: the drawer when
        // there is one, else the deinterlacer.
        tap = chain.drawer;
    }
    chain.output = PreviewOutputFilter::Create(tap, tap->GetOutputParameters(), settings);
    chain.output->Prepare();
    return chain;
}

// Takes stream 0 of the fixture, which therefore has to be its video, and puts the effects on that
// stream alone.
ConversionRequest RequestOf(const std::string& fixture, const std::vector<Property>& effects = {})
{
    ConversionRequest request;
    request.videoStreams = {SourceStream(MediaFixture(fixture), 0)};
    request.videoStreams.front().effects = effects;
    return request;
}

// Throws where a test would use ASSERT, because a fatal gtest assertion cannot stand in a function
// that returns a value. The exception still fails the test.
LumaPlane LumaAt(IStreamVideo& stream, avTime time)
{
    const auto picture = PictureAt(stream, time);
    if (!picture)
        throw std::runtime_error("No picture at that time");
    return LumaOf(*picture);
}

Property WhiteCaptions()
{
    return Captions("Preview", Color(0xFFFFFF, 255), Color(0x000000, 255));
}

// What a reader thread saw of each picture.
struct Seen {
    avTime time = 0;
    avTime duration = 0;
    LumaPlane picture;
};

// Reads the stream on its own thread, as the player's engine does, up to a number of pictures it is allowed.
class Reader {
public:
    // The thread starts at once but reads nothing until Allow raises the limit from 0.
    explicit Reader(IStreamVideo& stream) : m_stream(stream), m_thread([this] { Run(); }) {}
    // The negative limit wakes the thread if it is waiting; without it join would block for good.
    // A read already under way is finished first.
    ~Reader()
    {
        Allow(-1);
        m_thread.join();
    }

    // Lets it read up to so many pictures in all; -1 ends it.
    void Allow(int pictures)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A total since the start, not an addition: after Allow(3), Allow(5) lets two more
        // pictures through.
        m_allowed = pictures;
        m_changed.notify_all();
    }
    // Counts the pictures already recorded. One more may be in the making on the thread.
    int Read()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_seen.size());
    }
    // Waits until it has read all it is allowed; what it saw.
    std::vector<Seen> WaitForAll()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // m_ended keeps this from waiting forever when the stream runs out before the limit. The
        // result may then be shorter than allowed, so callers check its size.
        m_changed.wait(lock, [this] { return m_ended || static_cast<int>(m_seen.size()) >= m_allowed; });
        return m_seen;
    }

private:
    void Run()
    {
        for (;;) {
            {
                // The inner block gives the lock back before the stream is read. The test's thread
                // can so call Allow and Read, and change the effects, while a picture is being
                // made.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait(lock, [this] { return m_allowed < 0 || static_cast<int>(m_seen.size()) < m_allowed; });
                if (m_allowed < 0)
                    return;
            }
            const auto picture = m_stream.Read();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!picture) {
                // A null picture means the stream has ended. The flag is set under the lock and is
                // not cleared, so later waits return at once.
                m_ended = true;
                m_changed.notify_all();
                return;
            }
            Seen seen;
            seen.time = picture->GetTime();
            seen.duration = picture->GetDuration();
            seen.picture = LumaOf(*picture);
            m_seen.push_back(seen);
            m_changed.notify_all();
        }
    }

    IStreamVideo& m_stream;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_allowed = 0;
    bool m_ended = false;
    std::vector<Seen> m_seen;
    // Declared last so that it is constructed last: the thread uses the mutex, the condition and
    // the counters as soon as it starts.
    std::thread m_thread;
};

} // namespace

// The effects change from another thread while the engine's thread reads: every picture read after the change
// shows it, the one being made while it came may still show the state before, and none is lost or torn.
TEST(PreviewOutputFilterInPlace, EffectsChangeWhileAnotherThreadReads)
{
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Property watermark = Watermark(0.6, 0.1, 0.2, 0.2, 0, false);
    const Chain chain = MakeChain(RequestOf("red.mp4"));
    // Declared after the chain and so destroyed before it: the thread is joined while the filters
    // it reads still exist.
    Reader reader(*chain.output);
    // Three pictures without effects, which later serve as state 0.
    reader.Allow(3);
    std::vector<Seen> seen = reader.WaitForAll();
    ASSERT_EQ(3u, seen.size());

    // The three arguments of one UpdateItemEffects call, with a name for failure messages.
    struct Step {
        const char* name;
        std::vector<Property> effects;
        Property captions;
        std::string picture;
    };
    // Each step keeps what the one before it set and adds one thing, so the states can be numbered
    // by how many changes a picture shows.
    const std::vector<Step> steps = {
        {"colour", {colour}, Property(), ""},
        {"watermark", {colour, watermark}, Property(), MediaFixture("logo.png")},
        {"captions", {colour, watermark}, WhiteCaptions(), MediaFixture("logo.png")},
    };
    std::vector<std::size_t> firstChanged;
    for (const Step& step : steps) {
        // The change comes while the reader reads on.
        reader.Allow(reader.Read() + 2);
        chain.output->UpdateItemEffects(step.effects, step.captions, step.picture);
        // Read after the update has returned. If it is 4, pictures 0 to 3 are done, picture 4 may
        // have been started with the old effects, and picture 5 is the first that must show the
        // new ones; hence the 5 stored below.
        const int changedAt = reader.Read();
        firstChanged.push_back(static_cast<std::size_t>(changedAt) + 1);
        // Four more pictures: the one that may be in the making and three that must show the
        // change. This is above the earlier limit, since the count has not gone down, and the
        // thread stops exactly there.
        reader.Allow(changedAt + 4);
        seen = reader.WaitForAll();
        ASSERT_EQ(static_cast<std::size_t>(changedAt + 4), seen.size()) << step.name;
    }

    // Each state's picture, from filters made with it: the source is one flat colour, so every picture of a state
    // is alike.
    std::vector<LumaPlane> states = {seen.front().picture};
    // Appended in step order, so states[n] is the picture after n changes.
    for (const Step& step : steps) {
        ConversionRequest request = RequestOf("red.mp4", step.effects);
        request.captions = step.captions;
        request.watermarkPicture = step.picture;
        states.push_back(LumaAt(*MakeChain(request).output, 0));
    }
    // Gives the first state within 3.0 of the picture, or -1 for none. A torn picture that mixes
    // two states matches neither and fails both expectations below.
    const auto stateOf = [&states](const LumaPlane& picture) {
        for (std::size_t state = 0; state < states.size(); ++state) {
            if (LargestBlockDifference(picture, states[state]) <= 3.0)
                return static_cast<int>(state);
        }
        return -1;
    };
    // Since the first match wins, a state that looks like an earlier one would return the lower
    // number and fail here, before it could blur the results below.
    for (std::size_t state = 1; state < states.size(); ++state)
        ASSERT_EQ(static_cast<int>(state), stateOf(states[state])) << "the states cannot be told apart";

    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        if (i > 0) {
            // One picture must end exactly where the next begins, so a lost or repeated picture
            // shows up as a wrong time.
            EXPECT_EQ(seen[i - 1].time + seen[i - 1].duration, seen[i].time);
        }
        // The number of changes this picture must show. With firstChanged at 5 and 9, picture 6
        // counts 1 and picture 9 counts 2.
        const int changes =
            static_cast<int>(std::count_if(firstChanged.begin(), firstChanged.end(), [i](std::size_t first) {
                return i >= first;
            }));
        // The picture being made while a change came may still show the state before it.
        const bool inFlight = std::find(firstChanged.begin(), firstChanged.end(), i + 1) != firstChanged.end();
        const int state = stateOf(seen[i].picture);
        // The picture in the making has the index just below firstChanged, so its change is not
        // counted yet. With firstChanged at 5, picture 4 counts 0 and may show state 0 or 1.
        if (inFlight) {
            EXPECT_TRUE(state == changes || state == changes + 1) << state;
        } else {
            EXPECT_EQ(changes, state);
        }
    }
}

// A preset of twice the source's rate: each picture read makes two, so the graph holds one made with the old
// effects when they change. The next picture given out comes from the new filters all the same.
TEST(PreviewOutputFilterInPlace, APictureTheOldFiltersStillHoldIsNotGivenOut)
{
    Property doubled(IFilterFrameRate::CLASS_ID);
    doubled.CreateChildT("fps", Core::Ratio{50, 1});
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Chain chain = MakeChain(RequestOf("red.mp4", {doubled}));
    const auto first = chain.output->Read();
    ASSERT_TRUE(first);
    // 1000000 / 50 gives 20000 microseconds, which confirms that the doubled rate is in force
    // before the effects change.
    EXPECT_EQ(first->GetDuration(), 20000);
    const LumaPlane plain = LumaOf(*first);
    // Built with the colour from the start, so it shows what the changed chain has to reach. The
    // source is one flat colour, so its picture at time 0 stands for later ones too.
    ConversionRequest coloured = RequestOf("red.mp4", {doubled, colour});
    const LumaPlane expected = LumaAt(*MakeChain(coloured).output, 0);
    // The gap of 10.0 is well above the 2.0 allowed below, so a picture from the old filters
    // cannot pass as a new one.
    ASSERT_GT(LargestBlockDifference(plain, expected), 10.0) << "the colours cannot be told apart";

    chain.output->UpdateItemEffects({colour}, Property(), "");
    avTime next = first->GetTime() + first->GetDuration();
    for (int i = 0; i < 6; ++i) {
        const auto after = chain.output->Read();
        ASSERT_TRUE(after) << "picture " << i;
        // Follows each picture's own duration: the times must join without a gap or a step back
        // across the change, whatever the rate.
        EXPECT_EQ(next, after->GetTime()) << "picture " << i;
        next = after->GetTime() + after->GetDuration();
        EXPECT_LE(LargestBlockDifference(LumaOf(*after), expected), 2.0) << "picture " << i;
    }
}

// A watermark picture deleted since it was picked: the new filters cannot be made, the pictures go on through the
// last ones, and the failure is logged once.
TEST(PreviewOutputFilterRebuild, ADeletedWatermarkPictureKeepsTheLastFilters)
{
    // The test deletes the picture, so it works on a copy and leaves the shared fixture alone.
    const std::string picture = OutputPath("picked_logo.png");
    std::filesystem::copy_file(MediaFixture("logo.png"), picture, std::filesystem::copy_options::overwrite_existing);
    const Property watermark = Watermark(0.6, 0.1, 0.2, 0.2, 0, false);
    const Chain chain = MakeChain(RequestOf("red.mp4"));
    chain.output->UpdateItemEffects({watermark}, Property(), picture);
    // Taken while the file still exists, so it shows the watermark and becomes the reference for
    // the pictures after the delete.
    const auto before = chain.output->Read();
    ASSERT_TRUE(before);
    const LumaPlane watermarked = LumaOf(*before);

    std::filesystem::remove(picture);
    // Starts after the first update, so only messages from the failing change are counted.
    LogRecorder errors(google::GLOG_ERROR);
    // The captions make this update differ from the last one. They must not appear either: the
    // failed change is dropped as a whole, not just its watermark.
    chain.output->UpdateItemEffects({watermark}, WhiteCaptions(), picture);
    avTime next = before->GetTime() + before->GetDuration();
    for (int i = 0; i < 5; ++i) {
        const auto after = chain.output->Read();
        ASSERT_TRUE(after) << "picture " << i;
        EXPECT_EQ(next, after->GetTime());
        next = after->GetTime() + after->GetDuration();
        // Still the watermark, and no captions.
        EXPECT_LE(LargestBlockDifference(LumaOf(*after), watermarked), 2.0) << "picture " << i;
    }
    const std::vector<std::string> messages = errors.Messages();
    // Five pictures were read since the change, so a failure logged per picture would give more
    // than one message.
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages.front().find("keeps its last filters")) << messages.front();
    EXPECT_NE(std::string::npos, messages.front().find("Cannot read the watermark picture [" + picture + "]"))
        << messages.front();
}

// Sets effects both through the request and through UpdateItemEffects, then calls Initialize with
// two kinds of entry. GetSettings shows which entry was taken, and a fresh chain gives the picture
// to expect.
TEST(PreviewOutputFilterInitialize, TheApplyEffectsEntryAloneIsReplaced)
{
    const Property rotate = ApplyEffects({Rotation(90, false)});
    const Property colour = ApplyEffects({ColorBalance(60, 30, 45, -50)});
    const Property watermark = Watermark(0.6, 0.6, 0.2, 0.2, 0, false);
    const Chain chain = MakeChain(RequestOf("h264_aac.mp4", {rotate}));
    EXPECT_EQ(rotate, chain.output->GetSettings());
    chain.output->UpdateItemEffects({watermark}, Property(), MediaFixture("logo.png"));
    // The update held only a watermark and so dropped the rotation: with no ApplyEffects entry
    // left, the settings have no name.
    EXPECT_EQ("", chain.output->GetSettings().GetName());

    chain.output->Initialize(colour);
    // A watermark is no ApplyEffects entry, so this call must change nothing: the settings below
    // are still the colour.
    chain.output->Initialize(watermark);
    EXPECT_EQ(colour, chain.output->GetSettings());
    // The watermark stays: the same picture as a conversion with both.
    const LumaPlane preview = LumaAt(*chain.output, kSecond);
    ConversionRequest withPicture = RequestOf("h264_aac.mp4", {colour, watermark});
    withPicture.watermarkPicture = MediaFixture("logo.png");
    const LumaPlane expected = LumaAt(*MakeChain(withPicture).output, kSecond);
    EXPECT_LE(LargestBlockDifference(preview, expected), 1.0);
}

// Measures the combing of one moment three times: decoded straight from the file, before the
// effects and after them. Both views must come out below half of the stored figure.
TEST(DeinterlaceFilterViews, InterlacedPicturesComeOutDeinterlacedInBothViews)
{
    const Chain chain = MakeChain(RequestOf("interlaced.mkv"));
    const avTime time = kSecond / 2;
    const double stored = Combing(GreyImage(DecodedLumaAt(MediaFixture("interlaced.mkv"), time)));
    const double input = Combing(GreyImage(LumaAt(chain.Input(), time)));
    const double output = Combing(GreyImage(LumaAt(*chain.output, time)));
    std::printf("combing: stored %.1f, source view %.1f, output view %.1f\n", stored, input, output);
    EXPECT_LT(input, stored / 2);
    EXPECT_LT(output, stored / 2);
}

// The rotation is there to tell the views apart: the source view must equal the stored picture,
// while the output view must be turned.
TEST(DeinterlaceFilterViews, ProgressivePicturesPassAsTheyAre)
{
    const Chain chain = MakeChain(RequestOf("h264_aac.mp4", {ApplyEffects({Rotation(90, true)})}));
    const LumaPlane stored = DecodedLumaAt(MediaFixture("h264_aac.mp4"), kSecond);
    const LumaPlane input = LumaAt(chain.Input(), kSecond);
    ASSERT_EQ(stored.width, input.width);
    ASSERT_EQ(stored.height, input.height);
    // Asks for the exact figure Psnr gives for equal pictures, not a lower limit: progressive
    // pictures must come through unaltered.
    EXPECT_EQ(99.0, Psnr(stored, input));
    // The effects are the output's alone.
    const LumaPlane output = LumaAt(*chain.output, kSecond);
    // A quarter turn swaps the sides, so the output's width is the stored height.
    EXPECT_EQ(stored.height, output.width);
    EXPECT_EQ(stored.width, output.height);
}

TEST(DeinterlaceFilterUpright, APhoneVideoIsUprightInBothViewsAsTheConvertedFile)
{
    ConversionRequest request = RequestOf("phone_upright.mp4");
    // Made before the preset and output path are filled in, which only the conversion below needs.
    const Chain chain = MakeChain(request);
    request.preset = ShippedPreset("mp4_h264_aac");
    request.outputPath = OutputPath("phone_upright_converted.mp4");
    const RunResult run = RunConversion(request);
    ASSERT_EQ(NO_ERROR_CODE, run.code) << run.message;
    const LumaPlane converted = DecodedLumaAt(request.outputPath, kSecond / 2);
    // Without this, a preview and a converted file that both lie on their side would agree and
    // pass.
    ASSERT_GT(converted.height, converted.width);

    // The cast gives both pointers one type, as the braced list requires.
    for (IStreamVideo* view : {&chain.Input(), static_cast<IStreamVideo*>(chain.output.get())}) {
        const LumaPlane preview = LumaAt(*view, kSecond / 2);
        ASSERT_EQ(converted.width, preview.width);
        ASSERT_EQ(converted.height, preview.height);
        // The converted file has been through an encoder and the preview has not, so the pictures
        // are compared with some tolerance.
        EXPECT_GE(Psnr(preview, converted), 35.0);
        EXPECT_LE(LargestBlockDifference(preview, converted), 6.0);
    }
}

// The first SubRip line of the fixture lasts from 0.2 s to 1.0 s, the second from 1.2 s.
TEST(SubtitleDrawerFilterViews, ASubtitleShowsInTheBottomBandOfBothViewsAtItsTime)
{
    // The two chains differ only in the subtitle stream, so any difference between their pictures
    // comes from the drawer.
    const Chain plain = MakeChain(RequestOf("multitrack.mkv"));
    const Chain subtitled = MakeChain(RequestOf("multitrack.mkv"), 3);
    ASSERT_TRUE(subtitled.drawer);
    struct Row {
        avTime time;
        bool shown;
    };
    // 0.5 s falls within the first line, and 11/10 s, or 1.1 s, in the gap between the first line
    // and the second.
    for (const Row& row : {Row{kSecond / 2, true}, Row{kSecond * 11 / 10, false}}) {
        SCOPED_TRACE(row.time);
        for (bool output : {false, true}) {
            SCOPED_TRACE(output ? "output view" : "source view");
            const LumaPlane with = LumaAt(output ? *subtitled.output : subtitled.Input(), row.time);
            const LumaPlane without = LumaAt(output ? *plain.output : plain.Input(), row.time);
            ASSERT_EQ(without.width, with.width);
            ASSERT_EQ(without.height, with.height);
            // Compares only the rows from three quarters of the height down: in a picture 240
            // high, from row 180. The whole picture may then differ by at most 1.0 more, so a
            // bigger change higher up would be caught.
            const double band = LargestBlockDifference(with, without, with.height * 3 / 4);
            // Nothing above the bottom band changes.
            EXPECT_LE(LargestBlockDifference(with, without), band + 1.0);
            if (row.shown)
                EXPECT_GE(band, 20.0);
            else
                EXPECT_LE(band, 1.0);
        }
    }
}

TEST(SubtitleDrawerFilterBadStream, AStreamThatIsNoTextSubtitlePassesThePicturesWithOneWarning)
{
    // The reference comes from a chain without a drawer; the luma is returned by value, so the
    // temporary chain can go.
    const LumaPlane plain = LumaAt(MakeChain(RequestOf("multitrack.mkv")).Input(), kSecond / 2);
    struct Row {
        const char* name;
        int stream;
    };
    // Two streams of the wrong kind and a number the file does not have must all end the same way.
    for (const Row& row : {Row{"video", 0}, Row{"sound", 1}, Row{"no such stream", 9}}) {
        SCOPED_TRACE(row.name);
        // Recording starts before the chain is made, so a warning given while the drawer is
        // created or prepared is counted too.
        LogRecorder warnings(google::GLOG_WARNING);
        const Chain chain = MakeChain(RequestOf("multitrack.mkv"), row.stream);
        // Reads several pictures so that a warning repeated per picture would break the count of
        // one below.
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(chain.drawer->Read());
        EXPECT_EQ(99.0, Psnr(plain, LumaAt(chain.Input(), kSecond / 2)));
        const std::vector<std::string> messages = warnings.Messages();
        ASSERT_EQ(1u, messages.size());
        EXPECT_NE(std::string::npos, messages.front().find("no text subtitle")) << messages.front();
    }
}

// The sound as the preview's output gives it: packed 16-bit stereo at the source's rate, whatever the source has.
TEST(ResampleFilterFormats, PackedStereoAtTheSourcesRateWithoutGaps)
{
    Property resample = IFilterResample::MakeDefaultSettings();
    Property& resampler = resample.SetChild(IResample::CLASS_ID);
    // Layout 3 is the channel mask for stereo: 1 for front left plus 2 for front right.
    resampler.SetChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, Conf::ChannelLayoutToTextID(3));
    resampler.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, Conf::IFormatCodecAudio::TAG_SAMPLE_FMT_S16);
    // -1 keeps the source's rate: the same settings must give 44100 for one fixture and 48000 for
    // another.
    resampler.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, -1LL);
    const std::vector<Property> filters = {resample, IFilterAudioFormatter::MakeDefaultSettings()};
    struct Row {
        const char* fixture;
        int stream;
        int rate;
        double seconds;
    };
    for (const Row& row : {Row{"h264_aac.mp4", 1, 44100, 2}, Row{"multitrack.mkv", 2, 48000, 2},
                           Row{"sine_10s.wav", 0, 44100, 10}}) {
        SCOPED_TRACE(row.fixture);
        // Sound only: the -1 stands where the picture stream would go.
        const auto source = DecodedMediaSource::Open(MediaFixture(row.fixture), -1, row.stream);
        // Starts from the source's parameters and overwrites the sample format and channels with
        // the wanted ones. The rate stays the source's, as the resampler's settings ask.
        MediaStreamParameters decoded = source->GetAudioParameters();
        decoded.sampleFormat = "s16";
        decoded.channels = 2;
        decoded.channelLayout = 3;
        const auto filter = ResampleFilter::Create(source->GetAudioStream(), decoded, filters);
        avTime next = avTimeNone;
        long long samples = 0;
        while (const auto block = filter->Read()) {
            ASSERT_EQ(AV_SAMPLE_FMT_S16, block->GetSampleFormat());
            ASSERT_EQ(2, block->GetChannelCount());
            ASSERT_EQ(row.rate, block->GetSampleRate());
            // The first block has none before it to join, so its start time is not checked.
            if (next != avTimeNone) {
                // Allows one microsecond, since block times and durations are rounded to whole
                // ones.
                ASSERT_NEAR(next, block->GetTime(), 1);
            }
            next = block->GetTime() + block->GetDuration();
            samples += block->GetSampleCount();
        }
        // Two seconds at 44100 should give 88200 samples, give or take 4410, a tenth of a second.
        EXPECT_NEAR(row.seconds * row.rate, samples, row.rate / 10);

        // A seek passes to the source, and the next block holds the time.
        filter->RequestSeek(kSecond, nullptr);
        filter->DoSeek();
        const auto block = filter->Read();
        ASSERT_TRUE(block);
        EXPECT_LE(block->GetTime(), kSecond);
        EXPECT_GT(block->GetTime() + block->GetDuration(), kSecond);
    }
}
