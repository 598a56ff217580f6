/*
 * Tests the popup that changes an item's output size by changing the bitrate of one output stream.
 * The first tests take its converter alone, which maps slider ticks to bitrates and back along
 * straight stretches with the default bitrate in the middle. The fixture then opens the popup on a
 * model with scripted analysis, where moving the slider or typing a size changes the shown values
 * and Apply writes the bitrate into a copy of the preset. The last test converts a real file and
 * compares it with the estimate. Sizes in the expectations follow from bitrate * whole seconds /
 * 8, summed over the output streams.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTranslator>

#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;
using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;
using Ordane::Frontdoor::PresetStorage;

namespace {

typedef OutputSizeSlider::SliderTicksBitrateConverter Converter;
typedef ITranscoderDataItemInfo Info;

// The scale is fixed at ticks 0 to 1000, so the default bitrate belongs to tick 500 in each test
// of the converter.
Converter MakeConverter(qint64 minBitrate, qint64 maxBitrate, qint64 defaultBitrate)
{
    Converter converter;
    converter.Initialize(0, 1000, minBitrate, maxBitrate, defaultBitrate);
    return converter;
}

// -------------------------------------------------------------------------------------------------------------
// The converter.

TEST(SliderTicksBitrateConverterTest, MapsTheScalesTicksToTheirBitratesAndBack)
{
    // In the first case the default is 1000000. A quarter of it lies at tick 166, half at 332, the
    // default at 500 and twice the default at 750; the lowest and highest bitrates take the ends.
    // Between these points the line is straight: tick 600 gives 1000000 + 100 * (1000000 / 250) =
    // 1400000, and tick 875 gives 2000000 + 125 * (3000000 / 250) = 3500000.
    const struct {
        const char* name;
        qint64 minBitrate;
        qint64 maxBitrate;
        qint64 defaultBitrate;
        // Checked in both directions. In the audio case the lowest is half the default, so one
        // stretch of 128 bits/s per tick covers ticks 0 to 500. In the last case 128100 / 250 is
        // cut to 512, so tick 749 gives 128100 + 249 * 512 = 255588, and tick 750 then takes the
        // exact 256200.
        std::vector<std::pair<int, qint64>> points;
    } cases[] = {
        {"video, lowest under a quarter, highest over twice the default",
         100000,
         5000000,
         1000000,
         {{0, 100000},
          {166, 250000},
          {332, 500000},
          {500, 1000000},
          {600, 1400000},
          {750, 2000000},
          {875, 3500000},
          {1000, 5000000}}},
        {"audio without a constraint: the lowest at half the default",
         64000,
         320000,
         128000,
         {{100, 76800}, {501, 128512}}},
        {"whole bits per second per tick below the double tick",
         64000,
         320000,
         128100,
         {{600, 179300}, {749, 255588}, {750, 256200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Converter converter = MakeConverter(c.minBitrate, c.maxBitrate, c.defaultBitrate);
        for (const auto& point : c.points) {
            SCOPED_TRACE(point.first);
            EXPECT_EQ(converter.GetBitrate(point.first), point.second);
            EXPECT_EQ(converter.GetPosition(point.second), point.first);
        }
    }
}

TEST(SliderTicksBitrateConverterTest, EveryRealisticScaleRisesAndGivesEachTickBack)
{
    const qint64 defaults[] = {32000, 128000, 1000000, 8000000, 20000000};
    // The lowest below a quarter, between a quarter and a half, and above half the default; the highest below and
    // above twice the default.
    const double lowestShares[] = {0.125, 0.375, 0.75};
    const double highestShares[] = {1.5, 4};
    // Five defaults, three lowest and two highest shares make 30 scales. For the default 128000
    // and the shares 0.125 and 4 the scale runs from 16000 to 512000.
    for (const qint64 defaultBitrate : defaults) {
        for (const double lowest : lowestShares) {
            for (const double highest : highestShares) {
                const qint64 minBitrate = static_cast<qint64>(static_cast<double>(defaultBitrate) * lowest);
                const qint64 maxBitrate = static_cast<qint64>(static_cast<double>(defaultBitrate) * highest);
                SCOPED_TRACE(testing::Message() << minBitrate << " - " << maxBitrate << ", default " << defaultBitrate);
                const Converter converter = MakeConverter(minBitrate, maxBitrate, defaultBitrate);
                EXPECT_EQ(converter.GetBitrate(0), minBitrate);
                EXPECT_EQ(converter.GetBitrate(500), defaultBitrate);
                EXPECT_EQ(converter.GetBitrate(1000), maxBitrate);
                // Stops a scale after its first few failures, so that one broken stretch does not
                // fill the log with up to a thousand messages.
                int failures = 0;
                for (int tick = 0; tick <= 1000 && failures < 3; ++tick) {
                    const qint64 bitrate = converter.GetBitrate(tick);
                    // Equal neighbours pass, since on a narrow stretch two ticks may share a
                    // bitrate; a fall does not.
                    if (tick > 0 && bitrate < converter.GetBitrate(tick - 1)) {
                        ADD_FAILURE() << "falls at tick " << tick;
                        ++failures;
                    }
                    const int position = converter.GetPosition(bitrate);
                    // One tick of difference is allowed, because whole bitrates cannot tell every
                    // tick from its neighbour.
                    if (std::abs(position - tick) > 1) {
                        ADD_FAILURE() << "tick " << tick << " (" << bitrate << ") comes back as " << position;
                        ++failures;
                    }
                }
            }
        }
    }
}

TEST(SliderTicksBitrateConverterTest, ABitrateOnANearlyFlatStretchStaysOnIt)
{
    // From 64000 up to 64050 over the first 250 ticks: several ticks share each bitrate.
    const Converter converter = MakeConverter(64000, 320000, 128100);
    // The stretch rises by 0.2 bit per tick. Tick 3 stands 0.6 above 64000 and gives 64001.
    ASSERT_EQ(converter.GetBitrate(3), 64001);
    const int position = converter.GetPosition(64001);
    // Tick 250 is where the flat stretch ends, so a position from there on would mean that the
    // search had left it.
    EXPECT_LT(position, 250);
    EXPECT_EQ(converter.GetBitrate(position), 64001);
    for (int tick = 0; tick <= 1000; ++tick) {
        const qint64 bitrate = converter.GetBitrate(tick);
        // With several ticks to a bitrate the tick itself cannot come back. What must hold is that
        // the position found gives the same bitrate again.
        ASSERT_EQ(converter.GetBitrate(converter.GetPosition(bitrate)), bitrate) << "tick " << tick;
    }
}

TEST(SliderTicksBitrateConverterTest, AnAlmostHighestDefaultGivesAFlatUpperHalf)
{
    // 400 bits per second over 500 ticks: no whole bit per tick.
    const Converter converter = MakeConverter(64000, 320000, 319600);
    // Twice the default lies above the highest bitrate, so a single stretch covers ticks 500 to
    // 1000. It stays at 319600 up to tick 999 and reaches 320000 at the last tick alone.
    EXPECT_EQ(converter.GetBitrate(500), 319600);
    EXPECT_EQ(converter.GetBitrate(999), 319600);
    EXPECT_EQ(converter.GetBitrate(1000), 320000);
    // A bitrate between the flat value and the highest has no tick of its own and falls back to
    // the start of the stretch.
    EXPECT_EQ(converter.GetPosition(319800), 500);
    EXPECT_EQ(converter.GetPosition(319600), 500);
}

// Two different values are needed to make a range; their order does not matter. With none, one or
// only equal values the general range of the stream type applies, even if the single value lies
// within it.
TEST(SliderTicksBitrateConverterTest, ConstraintValuesGiveTheRangeUnlessTheyNameNone)
{
    // Wraps plain numbers as bitrate properties, the form in which a constraint lists its allowed
    // values.
    const auto values = [](std::vector<long long> bitrates) {
        std::vector<Property> properties;
        for (const long long bitrate : bitrates)
            properties.emplace_back(IFormatCodec::TAG_BITRATE, bitrate);
        return properties;
    };
    const struct {
        const char* name;
        std::vector<Property> allowed;
        std::string streamType;
        std::pair<qint64, qint64> range;
    } cases[] = {
        {"audio steps in any order",
         values({128000, 32000, 320000, 64000}),
         IPreset::STREAM_TYPE_AUDIO,
         {32000, 320000}},
        {"video steps", values({5000000, 1000000}), IPreset::STREAM_TYPE_VIDEO, {1000000, 5000000}},
        {"a single video value", values({2000000}), IPreset::STREAM_TYPE_VIDEO, {100000, 500000000}},
        {"equal audio values", values({96000, 96000}), IPreset::STREAM_TYPE_AUDIO, {64000, 320000}},
        {"no audio constraint", {}, IPreset::STREAM_TYPE_AUDIO, {64000, 320000}},
        {"no video constraint", {}, IPreset::STREAM_TYPE_VIDEO, {100000, 500000000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutputSizeSlider::GetBitrateRange(c.allowed, c.streamType), c.range);
    }
}

// -------------------------------------------------------------------------------------------------------------
// The popup over the model, with the scripted analysis.

boost::intrusive_ptr<PresetStorage> ShippedStorage()
{
    // Loads the presets that ship with the program, so ids such as "mp3_128" refer to real presets
    // and their real bitrates.
    const auto storage = PresetStorage::Create();
    storage->LoadPresets(REELFORGE_SHARE_DIR "/presets/presets.json", "");
    return storage;
}

// One second in microseconds, the unit of the durations below.
const long long kSeconds = 1000000;

// The codec entry of a preset's first output stream of the type.
Property CodecEntry(const TranscoderModel::PresetPtr& preset, const std::string& streamType)
{
    // front() needs at least one stream of this type in the preset, so callers ask for a type that
    // it has.
    const std::uint32_t index = preset->GetStreamIndices(streamType).front();
    // Any type other than video is read from the audio codec's entry.
    return preset->GetStreamDescription(index)[streamType == IPreset::STREAM_TYPE_VIDEO
                                                   ? IPreset::KEY_FILTER_VIDEO_CODEC
                                                   : IPreset::KEY_FILTER_AUDIO_CODEC];
}

// The analyser answers through Analysis() as soon as it is asked, so a test can open the popup on
// an item right after adding it.
class OutputSizeSliderTest : public ::testing::Test {
protected:
    OutputSizeSliderTest()
        : analyser(std::make_shared<FakeMediaAnalyser>(
              [this](const std::string& path, const Property&) { return Analysis(path); }))
    {
        model.SetAnalyser(analyser);
        model.UpdateGeneralPreset(Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
    }

    // "audio" in the name: one stereo audio stream; "noav": subtitles alone; "video": one video stream; else
    // video and audio. The duration is the one given when the item was added.
    Ordane::Frontdoor::ExtractionResult Analysis(const std::string& path)
    {
        // A path that was not added through Add() counts as 100 s long.
        const long long duration = durations.count(path) ? durations[path] : 100 * kSeconds;
        // Looks in the whole path, folders included, and the first match below wins. A path with
        // both "audio" and "video" in it would give audio.
        const auto has = [&path](const char* part) { return path.find(part) != std::string::npos; };
        if (has("audio"))
            return SourceResult(path, 0, 1, 0, duration);
        if (has("noav"))
            return SourceResult(path, 0, 0, 1, duration);
        if (has("video"))
            return SourceResult(path, 1, 0, 0, duration);
        return SourceResult(path, 1, 1, 0, duration);
    }

    std::string Add(const std::string& path, const TranscoderModel::PresetPtr& preset,
                    long long duration = 100 * kSeconds)
    {
        // Written before AddItem(), because adding the item starts the analysis, which reads the
        // duration from this map.
        durations[path] = duration;
        return model.AddItem(path, "", "", preset, {}, {});
    }

    TranscoderModel::PresetPtr Shipped(const std::string& id) const { return storage->GetPreset(id); }

    // Opens the popup on the item, as the main window does.
    void Open(const std::string& uid)
    {
        // The item is set before the popup is shown. SetItemUid() loads the values anew, so a test
        // opens the same item again to drop changes that were not applied.
        popup.SetItemUid(uid);
        popup.show();
    }

    // Types the text into the size field, as the user does, and ends the editing with Return.
    void EnterSize(const QString& text)
    {
        // The keys go through the field's validator like real input. Return then ends the editing,
        // which is what makes the popup take over the size.
        sizeEdit->clear();
        QTest::keyClicks(sizeEdit, text);
        QTest::keyClick(sizeEdit, Qt::Key_Return);
    }

    // Joins the number and its unit, which sit in two widgets, to a text such as "12.5 MB".
    QString SizeShown() const { return sizeEdit->text() + " " + suffix->text(); }

    // The bitrate that the item's effective preset gives its first stream of the type.
    long long AppliedBitrate(const std::string& uid, const std::string& streamType)
    {
        // Reads the item's preset from the model each time, since Apply replaces it with a copy.
        return CodecEntry(model.GetItem(uid).GetPreset(), streamType)[IFormatCodec::TAG_BITRATE].GetInt64();
    }

    std::map<std::string, long long> durations;
    TranscoderModel model;
    std::shared_ptr<FakeMediaAnalyser> analyser;
    boost::intrusive_ptr<PresetStorage> storage = ShippedStorage();
    // Built with the model and the storage, so it is declared after them and destroyed before
    // them. It exists before the constructor's body sets the analyser and the general preset,
    // which is early enough, as items are loaded later.
    OutputSizeSlider popup{model, storage, nullptr};
    // The pointers below are looked up inside the popup, which owns the widgets, so they must be
    // declared after it.
    QSlider* slider = NamedChild<QSlider>(&popup, "qualitySlider");
    QLineEdit* sizeEdit = NamedChild<QLineEdit>(&popup, "fileSizeEdit");
    QLabel* suffix = NamedChild<QLabel>(&popup, "sizeSuffixLabel");
    QLabel* quality = NamedChild<QLabel>(&popup, "qualityLabel");
    QLabel* bitrate = NamedChild<QLabel>(&popup, "bitrateLabel");
    QLabel* warning = NamedChild<QLabel>(&popup, "warningLabel");
    QPushButton* resetButton = NamedChild<QPushButton>(&popup, "resetButton");
    QPushButton* applyButton = NamedChild<QPushButton>(&popup, "okButton");
};

TEST_F(OutputSizeSliderTest, TheQualityWordFollowsTheBitrateAgainstTheDefault)
{
    // Stereo MP3: the default 128 kb/s in the middle, 32 to 320 kb/s, twice the default at tick 750.
    Open(Add("/m/audio.wav", Shipped("mp3_128")));
    ASSERT_FALSE(popup.isHidden());
    ASSERT_EQ(slider->value(), 500);
    // Pairs of ticks on both sides of each limit. A word still holds at its upper limit: a quarter
    // of the default is "Low", half of it "Normal", the default "Good", twice the default "High",
    // and anything above is "Best". Tick 1 gives 32128 bits/s, so the bitrate still shows 32 Kbps
    // while the size goes from 400 KB to 32128 * 100 / 8 = 401600 bytes, shown as 402 KB.
    const struct {
        int tick;
        const char* quality;
        const char* bitrate;
        const char* size;
    } cases[] = {
        {0, "Low", "32 Kbps", "400 KB"},        {1, "Normal", "32 Kbps", "402 KB"},
        {250, "Normal", "64 Kbps", "800 KB"},   {251, "Good", "64 Kbps", "803 KB"},
        {500, "Good", "128 Kbps", "1.6 MB"},    {501, "High", "128 Kbps", "1.6 MB"},
        {750, "High", "256 Kbps", "3.2 MB"},    {751, "Best", "256 Kbps", "3.2 MB"},
        {1000, "Best", "320 Kbps", "4.0 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        slider->setValue(c.tick);
        EXPECT_EQ(quality->text(), c.quality);
        EXPECT_EQ(bitrate->text(), c.bitrate);
        EXPECT_EQ(SizeShown(), c.size);
    }
}

TEST_F(OutputSizeSliderTest, AnEnteredSizeSetsTheBitrateInTheShownUnitWithinTheRange)
{
    // Video 872 kb/s and audio 128 kb/s for 100 s: 12,500,000 bytes, of which the audio makes 1,600,000.
    const std::string uid = Add("/m/movie.mkv", Mp4Preset("p", 872000, 128000));
    // The number is read in MB, the unit shown on opening. For 12.5 the video gets (12500000 -
    // 1600000) * 8 / 100 = 872000. For 0.2 the audio alone is larger than the size, so the video
    // takes the lowest bitrate: (100000 + 128000) * 100 / 8 = 2850000 bytes, shown as 2.9 MB. For
    // 999999 it takes the highest, 500000000, and the shown unit changes to GB.
    const struct {
        const char* entered;
        long long bitrate;
        const char* shown;
    } cases[] = {
        {"700", (700000000LL - 1600000) * 8 / 100, "700.0 MB"},
        {"12.5", 872000, "12.5 MB"},
        {"0.2", 100000, "2.9 MB"},
        {"999999", 500000000, "6.25 GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entered);
        Open(uid);
        ASSERT_EQ(SizeShown(), "12.5 MB");
        // Moved away and back, so that every entry is a change; the middle is the lowest bitrate, 100 kb/s, since
        // the preset's automatic bitrate for so small a picture lies below the range.
        slider->setValue(0);
        slider->setValue(500);
        EnterSize(c.entered);
        // The field shows the size that results from the bitrate, not the text that was typed, so
        // a size out of range is corrected in view.
        EXPECT_EQ(SizeShown(), c.shown);
        applyButton->click();
        EXPECT_TRUE(popup.isHidden());
        EXPECT_EQ(AppliedBitrate(uid, IPreset::STREAM_TYPE_VIDEO), c.bitrate);
        // The next case expects 12.5 MB on opening, so the customized preset of this one has to
        // go.
        model.ResetCustomizedPresetForItem(uid);
    }
}

TEST_F(OutputSizeSliderTest, ASizeForAnItemShorterThanASecondTakesTheLowestBitrate)
{
    // One microsecond less than a second makes zero whole seconds. A bitrate cannot be worked out
    // by dividing by that duration, so any entered size leads to the lowest bitrate.
    const std::string uid = Add("/m/audio-short.wav", Shipped("mp3_128"), kSeconds - 1);
    Open(uid);
    // No whole second: nothing but the other streams, and there are none.
    EXPECT_EQ(SizeShown(), "0 B");
    EnterSize("5");
    EXPECT_EQ(bitrate->text(), "32 Kbps");
    applyButton->click();
    EXPECT_EQ(AppliedBitrate(uid, IPreset::STREAM_TYPE_AUDIO), 32000);
}

// The default locale while it lives.
class DefaultLocale {
public:
    // The member below is initialised before this body runs, so it still gets the previous
    // default.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

private:
    // A QLocale made without arguments is a copy of the current default, here the one to go back
    // to.
    const QLocale m_before;
};

TEST_F(OutputSizeSliderTest, TheSizeFieldTakesTheShownNumbersUnderAnyLocale)
{
    // German writes decimals with a comma and uses the point to group thousands, so a field that
    // followed the default locale would not take "12.5" as twelve and a half.
    const DefaultLocale locale(QLocale(QLocale::German, QLocale::Germany));
    // The fixture's popup was made under the earlier locale, so a second one is built after the
    // change.
    OutputSizeSlider german(model, storage, nullptr);
    // 128 kb/s for 500 s: 8.0 MB.
    german.SetItemUid(Add("/m/audio-long.wav", Shipped("mp3_128"), 500 * kSeconds));
    auto* edit = NamedChild<QLineEdit>(&german, "fileSizeEdit");
    ASSERT_EQ(edit->text(), "8.0");
    QString text = "12.5";
    int position = 0;
    // Asked directly as well, because rejected keys would just be missing from the field.
    EXPECT_EQ(edit->validator()->validate(text, position), QValidator::Acceptable);
    edit->clear();
    QTest::keyClicks(edit, "12.5");
    QTest::keyClick(edit, Qt::Key_Return);
    // 12500000 bytes * 8 / 500 s = 200000 bits/s.
    EXPECT_EQ(ChildText<QLabel>(&german, "bitrateLabel"), "200 Kbps");
    EXPECT_EQ(edit->text(), "12.5");
}

TEST_F(OutputSizeSliderTest, AWarningDisablesEverythingWhenNoBitrateCanBeSet)
{
    const char* noStreams = "<b>The are no media streams in output file</b>";
    const char* cannotChange = "<b>Sorry, You can not change output size for such format</b>";
    // What counts is the output, not the source: a video source has no stream left in an audio
    // preset, and flac and PCM have no bitrate to choose. The file named .flac can be adjusted
    // because its preset writes MP3. A null warning stands for an item that can be adjusted.
    const struct {
        const char* name;
        std::string path;
        TranscoderModel::PresetPtr preset;
        const char* warning;
    } cases[] = {
        {"subtitles alone", "/m/noav.mkv", Mp4Preset("mp4"), noStreams},
        {"video into an audio preset", "/m/video.mkv", Shipped("mp3_128"), noStreams},
        {"a lossless codec", "/m/audio.wav", Shipped("flac"), cannotChange},
        {"PCM", "/m/audio.mkv", Shipped("wav_pcm"), cannotChange},
        {"a codec with a bitrate", "/m/audio.flac", Shipped("mp3_128"), nullptr},
        {"video with a bitrate", "/m/movie.mkv", Shipped("mp4_h264_aac"), nullptr},
    };
    // All cases use one popup, and the two adjustable items come last, so they also show that an
    // earlier warning is taken back and the controls are enabled again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Add(c.path, c.preset));
        ASSERT_FALSE(popup.isHidden());
        // isVisible() is true only while the popup itself is shown, hence the check before it.
        EXPECT_EQ(warning->isVisible(), c.warning != nullptr);
        if (c.warning) {
            EXPECT_EQ(warning->text(), c.warning);
        }
        for (QWidget* control : std::vector<QWidget*>{slider, sizeEdit, resetButton, applyButton}) {
            SCOPED_TRACE(control->objectName().toStdString());
            // Reset stays disabled in every case, since these items are new and have neither a
            // customized preset nor a change.
            EXPECT_EQ(control->isEnabled(), c.warning == nullptr && control != resetButton);
        }
    }
    // Nothing to weigh the bitrate against.
    Open(Add("/m/noav2.mkv", Mp4Preset("mp4")));
    EXPECT_EQ(quality->text(), "Undefined");
}

// Apply depends on whether the user touched a control, not on whether the value differs from the
// one at opening.
TEST_F(OutputSizeSliderTest, ApplyWritesNothingUntilTheUserChangesSomething)
{
    const std::string uid = Add("/m/audio.wav", Shipped("mp3_128"));
    const TranscoderModel::PresetPtr original = model.GetItem(uid).GetPreset();
    Open(uid);
    applyButton->click();
    EXPECT_TRUE(popup.isHidden());
    // Compares the preset objects themselves: the item must still have the same one, not an equal
    // copy.
    EXPECT_EQ(model.GetItem(uid).GetPreset(), original);

    // Moved and moved back still counts.
    Open(uid);
    // The slider ends where it began, yet Apply now writes a temporary copy with the unchanged
    // 128000.
    const int start = slider->value();
    slider->setValue(start + 100);
    slider->setValue(start);
    applyButton->click();
    const TranscoderModel::PresetPtr applied = model.GetItem(uid).GetPreset();
    EXPECT_NE(applied, original);
    EXPECT_TRUE(applied->HasTag(IPreset::IS_TEMPORARY));
    EXPECT_EQ(AppliedBitrate(uid, IPreset::STREAM_TYPE_AUDIO), 128000);

    // A size typed but not finished with Return counts as well: 3.2 MB in 100 s.
    Open(uid);
    // click() does not move the focus, so the field never reports the end of editing and Apply has
    // to pick up the typed text itself. 3200000 bytes * 8 / 100 s = 256000 bits/s.
    sizeEdit->clear();
    QTest::keyClicks(sizeEdit, "3.2");
    applyButton->click();
    EXPECT_EQ(AppliedBitrate(uid, IPreset::STREAM_TYPE_AUDIO), 256000);
}

TEST_F(OutputSizeSliderTest, ApplyWritesAConstantBitrateIntoAMarkedCopyOfThePreset)
{
    // The general preset is the program's default one, with the automatic video bitrate.
    const TranscoderModel::PresetPtr general = Shipped("mp4_h264_aac");
    // Makes sure that the base carries the tag; otherwise its absence from the copy further down
    // would prove nothing.
    ASSERT_TRUE(general->HasTag(IPreset::KEY_DEFAULT_PRESET));
    model.UpdateGeneralPreset(general);
    const TranscoderModel::PresetPtr individual = Shipped("mp3_192");
    // The base is the preset that the copy is made from. It equals the item's own preset if there
    // is one, and is the general preset otherwise.
    const struct {
        const char* name;
        TranscoderModel::PresetPtr preset;
        std::string path;
        std::string streamType;
        TranscoderModel::PresetPtr base;
    } cases[] = {
        {"the general preset's video", nullptr, "/m/movie.mkv", IPreset::STREAM_TYPE_VIDEO, general},
        {"an individual preset's audio", individual, "/m/audio.wav", IPreset::STREAM_TYPE_AUDIO, individual},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = Add(c.path, c.preset);
        Open(uid);
        // Tick 750 leaves room above it, so the second change further down can still raise the
        // bitrate.
        slider->setValue(750);
        const QString shownBitrate = bitrate->text();
        applyButton->click();

        const TranscoderDataItemInfo item = model.GetItem(uid);
        const TranscoderModel::PresetPtr applied = item.GetPreset();
        const Property codec = CodecEntry(applied, c.streamType);
        // The bitrate is a fixed number now, so the mode must be constant, also where the base
        // preset left the bitrate to be chosen automatically.
        EXPECT_EQ(codec[IFormatCodec::TAG_BITRATE_MODE].GetString(), IFormatCodec::TAG_BITRATE_MODE_CBR);
        EXPECT_FALSE(codec.ChildExists(IFormatCodec::TAG_BITRATE_MODE_CBR)) << "the mode keeps its name";
        const long long written = codec[IFormatCodec::TAG_BITRATE].GetInt64();
        // The label cuts to whole kilobits, so the written value is divided the same way before
        // the two are compared.
        EXPECT_EQ(QString("%1 Kbps").arg(written / 1000), shownBitrate);
        EXPECT_TRUE(applied->HasTag(IPreset::KEY_USER_PRESET));
        EXPECT_TRUE(applied->HasTag(IPreset::IS_TEMPORARY));
        // The copy must not pass for the program's default preset, although its base is that
        // preset.
        EXPECT_FALSE(applied->HasTag(IPreset::KEY_DEFAULT_PRESET));
        EXPECT_EQ(applied->GetName(), PresetStorage::UserPresetName(c.base));
        // The copy lies over the item's own preset and does not replace it. For the item without
        // one this stays null.
        EXPECT_EQ(item.GetIndividualPreset(), c.preset) << "the item's own preset stays";

        // Opened again, the item shows the written bitrate and can be resized once more.
        Open(uid);
        EXPECT_FALSE(warning->isVisible());
        EXPECT_EQ(bitrate->text(), shownBitrate);
        // Works on the copy written above, which shows that a customized preset can be customized
        // again.
        slider->setValue(1000);
        applyButton->click();
        EXPECT_GT(AppliedBitrate(uid, c.streamType), written);
    }
}

// Reset has two grounds: a change in the open popup that is not applied yet, and a customized
// preset from an earlier Apply. Each is tested without the other.
TEST_F(OutputSizeSliderTest, ResetIsOfferedForACustomizedPresetOrAChangeAndDropsTheCustomizedPreset)
{
    const std::string uid = Add("/m/audio.wav", Shipped("mp3_128"));
    const TranscoderModel::PresetPtr original = model.GetItem(uid).GetPreset();
    Open(uid);
    EXPECT_FALSE(resetButton->isEnabled()) << "the preset's own values";
    slider->setValue(900);
    EXPECT_TRUE(resetButton->isEnabled()) << "after a move";
    // Opening the item again drops the slider's move, so the next check rests on the typed size
    // alone.
    Open(uid);
    EnterSize("3.2");
    EXPECT_TRUE(resetButton->isEnabled()) << "after a size";
    applyButton->click();

    Open(uid);
    EXPECT_TRUE(resetButton->isEnabled()) << "a customized preset";
    EXPECT_EQ(bitrate->text(), "256 Kbps");
    // Takes effect in the model at once, without Apply, and loads the values of the original
    // preset into the open popup.
    resetButton->click();
    EXPECT_EQ(model.GetItem(uid).GetPreset(), original);
    EXPECT_FALSE(popup.isHidden()) << "the popup stays open";
    EXPECT_EQ(bitrate->text(), "128 Kbps");
    EXPECT_EQ(slider->value(), 500);
    EXPECT_FALSE(resetButton->isEnabled());
}

TEST_F(OutputSizeSliderTest, AnItemThatCannotBeLoadedHidesThePopup)
{
    // Without a general preset, the item added with a null preset has none at all. This has to
    // come before the table, which adds that item.
    model.UpdateGeneralPreset(nullptr);
    const struct {
        const char* name;
        std::string uid;
        const char* logged;
    } cases[] = {
        {"an unknown item", "unknown", "Data item with uid unknown is ivalid"},
        {"an item without a preset", Add("/m/movie.mkv", nullptr),
         "An exception has been caught while loading bitrate information. Output file size slider will be "
         "inaccessible. Details: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that exactly one message is counted per failed load.
        LogRecorder errors(google::GLOG_ERROR);
        // Shown first, in contrast to Open(), so that being hidden afterwards is the work of
        // SetItemUid().
        popup.show();
        popup.SetItemUid(c.uid);
        EXPECT_TRUE(popup.isHidden());
        const std::vector<std::string> messages = errors.Messages();
        ASSERT_EQ(messages.size(), 1u);
        // rfind() from position 0 tests for a prefix. The details that follow in the message are
        // not compared.
        EXPECT_EQ(messages[0].rfind(c.logged, 0), 0u) << messages[0];
    }
}

TEST_F(OutputSizeSliderTest, ThePopupFitsWhatItShows)
{
    const struct {
        const char* name;
        std::string path;
        TranscoderModel::PresetPtr preset;
    } cases[] = {
        {"Adjustable", "/m/movie.mkv", Shipped("mp4_h264_aac")},
        {"Warning", "/m/audio.wav", Shipped("flac")},
    };
    // Saving an image does not create its folder, so it is made beforehand.
    QDir().mkpath(REELFORGE_SCREENSHOTS_DIR);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(Add(c.path, c.preset));
        // The layout has its final widths only once the window is exposed; measuring earlier would
        // compare sizes that are not settled.
        ASSERT_TRUE(WaitForWindowExposed(&popup));
        // Every text whole: no label is squeezed below what it needs.
        for (const QLabel* label : popup.findChildren<QLabel*>()) {
            // A label that wraps may be narrower than its text on one line, so it is left out, as
            // are hidden ones.
            if (label->isVisible() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
            }
        }
        EXPECT_TRUE(popup.grab().toImage().save(
            QStringLiteral(REELFORGE_SCREENSHOTS_DIR "/OutputSizeSlider-%1.png").arg(c.name)));
    }
}

// Marks every text of the popup's context, so that a test sees which texts were set again.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string means "not translated here", so Qt goes on to the other translators or the
        // source text. Texts of other contexts therefore stay unmarked.
        if (qstrcmp(context, "OutputSizeSlider") != 0)
            return QString();
        return QStringLiteral("* ") + QString::fromUtf8(sourceText);
    }
    // No file is loaded, so the base class would report an empty translator, and
    // installTranslator() would then return false and send no language change.
    bool isEmpty() const override { return false; }
};

TEST_F(OutputSizeSliderTest, ALanguageChangePutsBackTheFormsTextsUntilTheNextItem)
{
    const std::string uid = Add("/m/audio.wav", Shipped("mp3_128"));
    Open(uid);
    ASSERT_EQ(quality->text(), "Good");
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The application passes the change on to its windows as posted events. They are delivered
    // here, because the test runs no event loop before its checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(ChildText<QLabel>(&popup, "label"), "* Set the preferred output size:");
    EXPECT_EQ(applyButton->text(), "* Apply");
    EXPECT_EQ(resetButton->text(), "* Reset");
    // The unit and the two empty labels show the form's own initial texts: a language change
    // resets them and does not compute the item's values again.
    EXPECT_EQ(suffix->text(), "* MB");
    EXPECT_TRUE(quality->text().isEmpty());
    EXPECT_TRUE(bitrate->text().isEmpty());

    // Loading the item fills the labels anew. The quality word belongs to the popup's context and
    // is marked, the unit does not and is not.
    Open(uid);
    EXPECT_EQ(quality->text(), "* Good");
    EXPECT_EQ(suffix->text(), "MB") << "the size's unit is the framework's";
    QCoreApplication::removeTranslator(&translator);
}

// -------------------------------------------------------------------------------------------------------------
// A real conversion at the bitrate the popup applied.

TEST(OutputSizeSliderConversionTest, TheConvertedFileHasTheEstimatedSizeAndBitrate)
{
    Ordane::Testing::MemorySettingsManager settings;
    // With overwriting off, an output left by an earlier run keeps its file, so the result is
    // found through the item's destination path and not by a fixed name.
    settings.SetBool(Settings::overWriteExistingFiles, false);
    Transcoder transcoder(settings, {0, 0, 0, 0});
    transcoder.SetMediaInfoExtractionQueue(Ordane::Frontdoor::MediaInfoExtractorQueue::Create(
        Ordane::Frontdoor::CreateMediaInfoExtractor(Ordane::Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE)));
    TranscoderModel& model = transcoder.GetModel();
    // Set up before the item is added, because both waits below depend on the events it records.
    RecordingModelEvents events(model);
    const auto storage = ShippedStorage();
    const std::string folder = TemporaryDirectory() + "/popup-conversion";
    boost::filesystem::create_directories(folder);
    const std::string uid =
        model.AddItem(MediaFixture("sine_10s.wav"), folder, "", storage->GetPreset("mp3_128"), {}, {});
    // The popup needs the source's duration for its sizes, so it is opened after the analysis has
    // ended.
    ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>&) {
        return model.GetItem(uid).GetStatus() != Info::STATUS_ANALYZING;
    }));
    ASSERT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_READY);

    OutputSizeSlider popup(model, storage, nullptr);
    popup.SetItemUid(uid);
    popup.show();
    auto* edit = NamedChild<QLineEdit>(&popup, "fileSizeEdit");
    // 128000 bits/s * 10 s / 8 = 160000 bytes.
    ASSERT_EQ(edit->text() + " " + ChildText<QLabel>(&popup, "sizeSuffixLabel"), "160 KB");
    // 320 KB in 10 s: 256 kb/s, one of the encoder's own rates.
    edit->clear();
    QTest::keyClicks(edit, "320");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(ChildText<QLabel>(&popup, "bitrateLabel"), "256 Kbps");
    ASSERT_EQ(ChildText<QLabel>(&popup, "sizeSuffixLabel"), "KB");
    // Turning the number into bytes with 1000 holds for KB alone, hence the check of the unit just
    // before.
    const double estimate = edit->text().toDouble() * 1000;
    NamedChild<QPushButton>(&popup, "okButton")->click();

    transcoder.Start();
    // Waits for the end of the whole run and not for a success; whether the item was converted is
    // checked afterwards by its status.
    ASSERT_TRUE(events.WaitFor([](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.rfind("allCompleted:", 0) == 0; });
    }));
    const TranscoderDataItemInfo item = model.GetItem(uid);
    ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED) << item.GetProcessingError().GetMessage();
    const std::string output = item.GetDestinationFilePath();
    const double size = static_cast<double>(boost::filesystem::file_size(output));
    // Five percent, here 16000 bytes, leave room for what the container and the encoder add to the
    // pure stream.
    EXPECT_NEAR(size, estimate, estimate * 0.05);
    Ordane::Proc::MediaInput converted(output);
    converted.FindStreamInfo();
    // One stream is expected, and the next line reads the parameters of stream 0, which must exist
    // for that.
    ASSERT_EQ(converted.GetStreamCount(), 1);
    EXPECT_NEAR(static_cast<double>(converted.GetStreamParameters(0).bitrate), 256000, 256000 * 0.05);
}

} // namespace
