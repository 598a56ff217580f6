/*
 * Checks the picture effects by what they do to pixels: rotation, colour balance, resizing,
 * watermark and captions. Most tests take PictureSettings of a small fixture, add filters,
 * captions or a watermark picture, run the first frame through FilterFirstPicture and sample the
 * RGB result at points whose colour is known beforehand. Comparisons go through IsNear because a
 * trip through YUV rounds the channels. Two tests call the font search and the watermark search
 * directly, and the last one runs a whole conversion and decodes its output. Settings are built
 * anew for each case, since filters are appended to them.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FindFontFile.h"
#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using namespace Ordane::Testing;
using Ordane::Core::Property;

namespace {

// Pure colours to compare against. The quadrants.png tests use them directly, while tests on
// red.mp4 measure the background from the decoded frame where an exact blend matters.
const Rgb kRed = {255, 0, 0};
const Rgb kGreen = {0, 255, 0};
const Rgb kBlue = {0, 0, 255};
const Rgb kWhite = {255, 255, 255};
const Rgb kBlack = {0, 0, 0};

// The colour of logo.png, a plain 48x32 picture.
Rgb LogoColour()
{
    // The centre of the 48x32 picture, as far from its edges as a sample can be. Reading the
    // colour from the file keeps the expectations right if the logo is recoloured, as long as it
    // stays plain.
    return PixelAt(FirstPicture(MediaFixture("logo.png")), 24, 16);
}

// The quarters of quadrants.png from the top left, clockwise, each sampled at its centre.
std::vector<Rgb> Quarters(const RgbImage& image)
{
    // For a 64x48 picture the samples fall at x 16 and 48 and y 12 and 36. The points scale with
    // the image, so the same function serves turned and resized results.
    const int left = image.width / 4;
    const int right = image.width * 3 / 4;
    const int top = image.height / 4;
    const int bottom = image.height * 3 / 4;
    return {PixelAt(image, left, top), PixelAt(image, right, top), PixelAt(image, right, bottom),
            PixelAt(image, left, bottom)};
}

// The lowest row above which the two pictures are alike, or -1 when they are alike everywhere.
int FirstChangedRow(const RgbImage& before, const RgbImage& after)
{
    // The loop runs over the size of the first picture, so the second must be at least as large.
    // The tolerance of 4 is tighter than IsNear's default of 12: a pair of pictures counts as
    // alike only when no pixel differs by more.
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            if (!IsNear(PixelAt(before, x, y), PixelAt(after, x, y), 4))
                return y;
        }
    }
    // -1 can't be confused with a row number, and it also fails a check that the change starts at
    // or below some row.
    return -1;
}

} // namespace

// Covers the quarter turns, where every output pixel comes from the picture and the four corners
// tell the direction of the turn.
TEST(VideoEffectStagesTest, RotationMovesTheCornersAndSizesTheFrameAsTheEntrySays)
{
    struct Case {
        long long angle;
        bool keepFrame;
        int width;
        int height;
        std::vector<Rgb> quarters;  // top left, top right, bottom right, bottom left
    };
    // Unturned, the fixture reads red, green, white, blue clockwise from the top left. A clockwise
    // quarter turn moves each colour on by one place, so 90 degrees puts the bottom left blue at
    // the top left. Angles wrap around: -90 expects what 270 does, and 450 what 90 does. In the
    // cropped 90 degree case the 48x64 picture must grow by 4/3 to 64 wide, about 85 high, of
    // which the middle 48 rows stay; the samples still fall in their own quarters.
    const Case cases[] = {
        {90, true, 48, 64, {kBlue, kRed, kGreen, kWhite}},
        {180, true, 64, 48, {kWhite, kBlue, kRed, kGreen}},
        {270, true, 48, 64, {kGreen, kWhite, kBlue, kRed}},
        {-90, true, 48, 64, {kGreen, kWhite, kBlue, kRed}},
        {450, true, 48, 64, {kBlue, kRed, kGreen, kWhite}},
        // Cropped to the input's size: the turned picture covers the frame, its centre kept.
        {90, false, 64, 48, {kBlue, kRed, kGreen, kWhite}},
        {180, false, 64, 48, {kWhite, kBlue, kRed, kGreen}},
        {270, false, 64, 48, {kGreen, kWhite, kBlue, kRed}},
        {360, false, 64, 48, {kRed, kGreen, kWhite, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + (c.keepFrame ? ", frame kept" : ", cropped"));
        FilterGraphBuilder::VideoSettings settings = PictureSettings(MediaFixture("quadrants.png"));
        settings.filters.push_back(ApplyEffects({Rotation(c.angle, c.keepFrame)}));
        const RgbImage image = FilterFirstPicture(MediaFixture("quadrants.png"), settings);
        EXPECT_EQ(c.width, image.width);
        EXPECT_EQ(c.height, image.height);
        const std::vector<Rgb> quarters = Quarters(image);
        for (std::size_t quarter = 0; quarter < quarters.size(); ++quarter)
            EXPECT_TRUE(IsNear(quarters[quarter], c.quarters[quarter])) << "quarter " << quarter;
    }
}

// An angle that is no quarter turn leaves parts of the frame without picture, and those must come
// out black.
TEST(VideoEffectStagesTest, OtherAnglesRotateTheCentreWithBlackCorners)
{
    struct Case {
        bool keepFrame;
        int width;
        int height;
    };
    // With the frame kept, 45 degrees already takes the size of a quarter turn, 48x64, and not the
    // larger box that would hold the whole tilted picture.
    for (const Case& c : {Case{false, 64, 48}, Case{true, 48, 64}}) {
        SCOPED_TRACE(c.keepFrame ? "frame kept" : "cropped");
        FilterGraphBuilder::VideoSettings settings = PictureSettings(MediaFixture("quadrants.png"));
        settings.filters.push_back(ApplyEffects({Rotation(45, c.keepFrame)}));
        const RgbImage image = FilterFirstPicture(MediaFixture("quadrants.png"), settings);
        EXPECT_EQ(c.width, image.width);
        EXPECT_EQ(c.height, image.height);
        EXPECT_TRUE(IsNear(PixelAt(image, 0, 0), kBlack));
        EXPECT_TRUE(IsNear(PixelAt(image, image.width - 1, image.height - 1), kBlack));
        // An eighth of a turn clockwise brings the red quarter, the top left one, right above the centre.
        EXPECT_TRUE(IsNear(PixelAt(image, image.width / 2, image.height / 2 - 8), kRed));
    }
}

// Two rotations in one list must not add up, and a resize after them must work from the turned
// width and height.
TEST(VideoEffectStagesTest, TheLastRotationCountsAndTheResizeFollowsTheTurnedShape)
{
    FilterGraphBuilder::VideoSettings settings = PictureSettings(MediaFixture("quadrants.png"));
    // The result tells the three possible readings apart. The last rotation alone gives 48x64 with
    // blue at the top left; the sum of 270 degrees would give the same size but green there; the
    // first alone would stay 64x48 with white there.
    settings.filters.push_back(ApplyEffects({Rotation(180, true), ColorBalance(0, 0, 0, 0), Rotation(90, true)}));
    // A width of 0 leaves the width to follow from the height: 48x64 at 128 rows becomes 96 wide.
    settings.filters.push_back(Resize(0, 128));

    const RgbImage image = FilterFirstPicture(MediaFixture("quadrants.png"), settings);
    EXPECT_EQ(96, image.width);
    EXPECT_EQ(128, image.height);
    EXPECT_TRUE(IsNear(Quarters(image)[0], kBlue));
}

TEST(VideoEffectStagesTest, ColourBalanceMovesLumaAndChroma)
{
    // The untouched picture is the yardstick. The checks below capture it by reference, so it has
    // to outlive the cases.
    const RgbImage original = FirstPicture(MediaFixture("quadrants.png"));
    struct Case {
        const char* name;
        Property balance;
        std::function<void(const RgbImage&)> check;
    };
    // ColorBalance takes brightness, contrast, hue and saturation in that order. Each case moves
    // one of them and leaves the others at 0, so a failure points at one control.
    const Case cases[] = {
        {"brighter", ColorBalance(100, 0, 0, 0),
         [&](const RgbImage& image) { EXPECT_GT(MeanLuma(image), MeanLuma(original) + 20); }},
        {"darker", ColorBalance(-100, 0, 0, 0),
         [&](const RgbImage& image) { EXPECT_LT(MeanLuma(image), MeanLuma(original) - 20); }},
        {"hue turned by a third", ColorBalance(0, 0, 120, 0),
         [&](const RgbImage& image) {
             const std::vector<Rgb> quarters = Quarters(image);
             // The channel that was strongest must have lost its lead to one of the other two. The
             // exact colour after the turn is left open.
             EXPECT_LT(quarters[0][0], std::max(quarters[0][1], quarters[0][2])) << "red is red no more";
             EXPECT_LT(quarters[1][1], std::max(quarters[1][0], quarters[1][2])) << "green is green no more";
             EXPECT_TRUE(IsNear(quarters[2], kWhite)) << "white has no hue to turn";
         }},
        {"no saturation", ColorBalance(0, 0, 0, -100),
         [&](const RgbImage& image) {
             // Without chroma a pixel is grey, so its three channels must nearly agree, whatever
             // grey the red turns into.
             const Rgb red = Quarters(image)[0];
             EXPECT_NEAR(red[0], red[1], 6);
             EXPECT_NEAR(red[1], red[2], 6);
         }},
        {"no contrast", ColorBalance(0, -127, 0, 0),
         [&](const RgbImage& image) {
             // White has a luma of 255 and pure blue one of about 29, so bringing them within 16
             // of each other needs the contrast to be nearly gone.
             const std::vector<Rgb> quarters = Quarters(image);
             EXPECT_NEAR(Luma(quarters[2]), Luma(quarters[3]), 16) << "white and blue come to one luma";
         }},
        {"neutral", ColorBalance(0, 0, 0, 0),
         [&](const RgbImage& image) { EXPECT_EQ(-1, FirstChangedRow(original, image)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = PictureSettings(MediaFixture("quadrants.png"));
        settings.filters.push_back(ApplyEffects({c.balance}));
        c.check(FilterFirstPicture(MediaFixture("quadrants.png"), settings));
    }
}

// The rectangle is given as fractions of the frame: 0.25, 0.25, 0.5, 0.5 on 320x180 starts at
// 80,45 and is 160x90.
TEST(VideoEffectStagesTest, AWatermarkCoversItsRectangleWithTheBlendItsTransparencyLeaves)
{
    const std::string video = MediaFixture("red.mp4");  // 320x180
    // Both source colours are measured from decoded pictures, so the expected blends start from
    // what the filter really receives, not from ideal red and green.
    const Rgb red = PixelAt(FirstPicture(video), 160, 90);
    const Rgb green = LogoColour();
    // Mixes the logo over the background channel by channel; adding 0.5 before the cast rounds to
    // the nearest whole number. At an opacity of 128/255, a logo channel of 0 over a background
    // channel of 200 gives 99.6 and so 100.
    auto blend = [&](double opacity) {
        Rgb mixed;
        for (int channel = 0; channel < 3; ++channel)
            mixed[channel] = static_cast<int>(opacity * green[channel] + (1 - opacity) * red[channel] + 0.5);
        return mixed;
    };

    struct Case {
        const char* name;
        long long transparency;
        bool keepAspect;
        Rgb inside;
        // Inside the rectangle (80..240 x 45..135) but beside the picture when it keeps its 3:2 shape.
        Rgb besidePicture;
    };
    // Transparency runs from 0, opaque, to 255, invisible, so opacity is (255 - transparency) /
    // 255 and 127 leaves 128/255.
    const Case cases[] = {
        {"opaque, stretched", 0, false, green, green},
        {"half transparent", 127, false, blend(128 / 255.0), blend(128 / 255.0)},
        {"opaque, shape kept", 0, true, green, red},
        {"fully transparent", 255, false, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = PictureSettings(video);
        settings.filters.push_back(Watermark(0.25, 0.25, 0.5, 0.5, c.transparency, c.keepAspect));
        settings.watermarkPicture = MediaFixture("logo.png");
        const RgbImage image = FilterFirstPicture(video, settings);
        EXPECT_TRUE(IsNear(PixelAt(image, 160, 90), c.inside));
        // These two points sit just inside opposite corners of the rectangle. A 3:2 picture fitted
        // into 160x90 is 135 wide and, centred, covers about x 93 to 227, which leaves x 84 and
        // 236 on the bare background.
        EXPECT_TRUE(IsNear(PixelAt(image, 84, 50), c.besidePicture));
        EXPECT_TRUE(IsNear(PixelAt(image, 236, 130), c.besidePicture));
        // One point 4 pixels beyond each side of the rectangle, so a watermark that is misplaced
        // or too large shows up with the side it crosses.
        for (const auto& outside : {std::pair<int, int>{76, 90}, {244, 90}, {160, 41}, {160, 139}})
            EXPECT_TRUE(IsNear(PixelAt(image, outside.first, outside.second), red))
                << outside.first << "," << outside.second;
    }
}

TEST(VideoEffectStagesTest, TheWatermarkPictureIsReadAsThatFileAlone)
{
    const std::string video = MediaFixture("red.mp4");
    // Characters that would make a pattern of numbered pictures, a protocol or an option list of another name.
    const std::string picture = TemporaryDirectory() + "/logo %d 100%:x,y;z=1.png";
    // Copies the logo byte for byte under the awkward name. Both streams are temporaries, so the
    // copy is flushed and closed at the end of this statement, before the chain opens it.
    std::ofstream(picture, std::ios::binary) << std::ifstream(MediaFixture("logo.png"), std::ios::binary).rdbuf();
    FilterGraphBuilder::VideoSettings settings = PictureSettings(video);
    settings.filters.push_back(Watermark(0.25, 0.25, 0.5, 0.5, 0, false));
    settings.watermarkPicture = picture;
    const Rgb green = LogoColour();
    EXPECT_TRUE(IsNear(PixelAt(FilterFirstPicture(video, settings), 160, 90), green));

    // A missing picture has to be reported while the chain is built, so the builder is called
    // directly and no frame is filtered.
    settings.watermarkPicture = TemporaryDirectory() + "/missing.png";
    FilterGraphBuilder builder;
    EXPECT_THROW(builder.BuildVideo(settings), Ordane::Core::IOException);
}

// Compares each captioned frame with the plain one: the first changed row tells both whether text
// was drawn and how high it reaches.
TEST(VideoEffectStagesTest, CaptionsAreDrawnAtTheBottomWithEveryCharacterAsItIs)
{
    const std::string video = MediaFixture("red.mp4");  // 320x180
    const RgbImage original = FirstPicture(video);
    struct Case {
        const char* name;
        Property captions;
        bool drawn;
    };
    // Color takes the RGB value and then an alpha from 0, transparent, to 255, opaque; the first
    // colour of Captions fills the letters and the second outlines them. Text of blanks alone, or
    // with both colours fully transparent, must leave the picture as it was.
    const Case cases[] = {
        {"plain", Captions("Hello", Color(0xFFFFFF, 255), Color(0x000000, 255)), true},
        {"filter and expansion syntax",
         Captions("50% : 'it''s' \"q\" \\ %{pts} %{foo [a];[b] ,=", Color(0xFFFF00, 200), Color(0x0000FF, 200)),
         true},
        {"two lines", Captions("first line\nsecond line", Color(0xFFFFFF, 255), Color(0x000000, 255)), true},
        {"right to left and emoji", Captions("שלום עולם مرحبا 😀", Color(0xFFFFFF, 255), Color(0x000000, 255)),
         true},
        // What the panel leaves after a reset: unset colours with the slider's alpha.
        {"unset colours", Captions("typed after a reset", UnsetColor(255), UnsetColor(255)), true},
        {"blank", Captions(" \t\n ", Color(0xFFFFFF, 255), Color(0x000000, 255)), false},
        {"transparent", Captions("Hello", Color(0xFFFFFF, 0), Color(0x000000, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = PictureSettings(video);
        settings.captions = c.captions;
        const RgbImage image = FilterFirstPicture(video, settings);
        // On 180 rows the bottom quarter starts at row 135. Text that was not drawn gives -1 and
        // fails that bound too, so one comparison covers both demands.
        const int changed = FirstChangedRow(original, image);
        if (c.drawn)
            EXPECT_GE(changed, original.height * 3 / 4) << "the text reaches above the bottom quarter";
        else
            EXPECT_EQ(-1, changed);
    }
}

TEST(VideoEffectStagesTest, UnsetCaptionColoursAreDrawnWhiteInABlackOutline)
{
    const std::string video = MediaFixture("red.mp4");
    FilterGraphBuilder::VideoSettings settings = PictureSettings(video);
    settings.captions = Captions("Hello", UnsetColor(255), UnsetColor(255));
    // Letters large enough for their fill to show.
    settings.filters.push_back(Resize(0, 720));
    const RgbImage image = FilterFirstPicture(video, settings);
    bool white = false;
    bool black = false;
    // Looks through the bottom quarter alone, where captions are drawn. The tolerance of 40 admits
    // softened letter edges, yet the red background stays far from both colours: it lacks green
    // and blue for white and has too much red for black.
    for (int y = image.height * 3 / 4; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            white = white || IsNear(PixelAt(image, x, y), kWhite, 40);
            black = black || IsNear(PixelAt(image, x, y), kBlack, 40);
        }
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black);
}

namespace {

// The rows from the first to the last that hold the text's white fill.
int WhiteRows(const RgbImage& image)
{
    // Both stay -1 until a white row is found; the first is then set once, while the last follows
    // every further white row.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (IsNear(PixelAt(image, x, y), kWhite, 40)) {
                first = first < 0 ? y : first;
                last = y;
                // One white pixel is enough for the row to count, so the rest of it needn't be
                // read.
                break;
            }
        }
    }
    // Both ends count, so white rows from 640 to 660 give 21. Rows between them without white are
    // included, and a picture with no white gives 0.
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

TEST(CaptionsFontSizeTest, TheTextsHeightFollowsTheChosenSizeAndNoSizeDrawsTheDefaultHeight)
{
    const std::string video = MediaFixture("red.mp4");
    // Answers the height in rows of the drawn capitals for a font size in points; a null pointer
    // leaves the size out of the settings altogether, which differs from passing some default
    // number. The letter H has a flat top and foot, so its height measures the font without
    // overshoot or descenders.
    const auto drawnHeight = [&](const double* points) {
        FilterGraphBuilder::VideoSettings settings = PictureSettings(video);
        settings.captions = Captions("HHHH", Color(0xFFFFFF, 255), Color(0x000000, 255));
        if (points)
            settings.captions.CreateChildT(ICaptionsSettings::FONT_SIZE, *points);
        // Tall enough for the largest size to fit above the bottom margin.
        settings.filters.push_back(Resize(0, 720));
        return WhiteRows(FilterFirstPicture(video, settings));
    };
    const int unsized = drawnHeight(nullptr);
    std::vector<int> heights;
    for (const double points : {9.0, 28.0, 72.0}) {
        heights.push_back(drawnHeight(&points));
        // The measured heights go to the test's output, which helps to judge a failure caused by a
        // different font.
        std::printf("%2.0f points: %d rows\n", points, heights.back());
    }
    // At 720 rows the default font is 60 high, and 60 * 0.73 gives capitals of about 44 rows; the
    // margin of 8 leaves room for the font found on the machine.
    std::printf("no size: %d rows\n", unsized);
    // A capital's height is about three quarters of the font's, a twelfth of the frame's at the default size.
    EXPECT_NEAR(unsized, 720 / 12 * 0.73, 8);
    // Nine points is the same size as the default, so both must draw equally high.
    EXPECT_EQ(heights[0], unsized);
    // The sizes grow by 28/9, about 3.1, and 72/28, about 2.6, so each step must more than double
    // the height. From 9 to 72 the ratio is 8, checked within 15 percent because heights are whole
    // rows.
    EXPECT_GT(heights[1], heights[0] * 2);
    EXPECT_GT(heights[2], heights[1] * 2);
    EXPECT_NEAR(static_cast<double>(heights[2]) / heights[0], 8.0, 8.0 * 0.15);
}

TEST(VideoEffectStagesTest, AFontIsFoundForAnyFamilyName)
{
    // Besides a usual name these are an empty one, an unknown one and one holding characters with
    // a meaning in font patterns. Each must still lead to a file that opens.
    for (const std::string family : {"DejaVu Sans", "", "No Such Family", "Sans:bold-10,style=x\\"}) {
        SCOPED_TRACE(family);
        const std::string file = FindFontFile(family, true, true);
        EXPECT_FALSE(file.empty());
        EXPECT_TRUE(std::ifstream(file).good()) << file;
    }
}

TEST(VideoEffectStagesTest, TheWatermarkIsTheFirstMixerMarkedAsOne)
{
    // Without its mark, this mixer has the same settings as a watermark otherwise, so the search
    // has to go by the mark and not by the kind of filter.
    Property otherMixer = IFilterWatermark::MakeSettings();
    otherMixer.RemoveChild(IFilterWatermark::IS_WATERMARK);
    const std::vector<Property> list = {otherMixer, ApplyEffects({}), Watermark(0, 0, 1, 1, 10, false),
                                        Watermark(0, 0, 1, 1, 20, false)};
    const Property* found = IFilterWatermark::FindInList(list);
    // The search answers a pointer into the list itself, so comparing addresses proves that the
    // first of the two marked entries was chosen. Such a pointer is good only while the list lives
    // unchanged.
    ASSERT_EQ(&list[2], found);
    EXPECT_EQ(nullptr, IFilterWatermark::FindInList({otherMixer}));
}

// Runs effects, watermark, captions and a cut together through a real conversion, then checks the
// streams, length, size and last picture of the file written.
TEST(VideoEffectStagesTest, AllEffectsAndACutConvertIntoAValidFile)
{
    const std::string source = MediaFixture("h264_aac.mp4");  // 2 s, 320x240
    ConversionRequest request;
    request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.preset = ShippedPreset("mkv_h264_aac");
    ASSERT_TRUE(request.preset);
    request.outputPath = OutputPath("effects.mkv");
    Property cut = IFilterCutController::MakeEmptySettings();
    IFilterCutController::AddInterval(cut, IFilterCutController::MakeInterval(500000, 1500000, false));
    // The interval just added is read back at index 1 of the cut settings. From 500000 to 1500000
    // microseconds it spans one second, the length expected of the output.
    request.cutStart = cut[1][IFilterCutController::START_TIME].GetInt64();
    request.cutEnd = cut[1][IFilterCutController::END_TIME].GetInt64();
    // The order matters: the effects turn and recolour the picture first and the watermark goes on
    // top, so the logo must keep its own colour.
    request.videoStreams[0].effects = {ApplyEffects({Rotation(90, true), ColorBalance(40, 20, 90, 30)}),
                                       Watermark(0.25, 0.25, 0.5, 0.5, 0, true)};
    request.watermarkPicture = MediaFixture("logo.png");
    request.captions = Captions("50% : \"done\" \\ %{pts}\nשלום 😀", Color(0xFFFF00, 127), UnsetColor(127));

    const RunResult result = RunConversion(request);
    ASSERT_EQ(NO_ERROR_CODE, result.code) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(2, output.GetStreamCount());
    EXPECT_NEAR(1.0, DurationSeconds(output), 0.1);
    const MediaStreamParameters video = output.GetStreamParameters(0);
    // The quarter turn with the frame kept swaps the source's 320x240.
    EXPECT_EQ(240, video.width);
    EXPECT_EQ(320, video.height);
    // The watermark, blended after the colour, lies over the last frame too.
    MediaFrame last;
    EXPECT_GT(DecodeLastFrame(output, 0, last), 20);
    FrameScaler scaler(last.GetWidth(), last.GetHeight());
    const Rgb green = LogoColour();
    // The centre of the 240x320 frame. The logo, fitted into the 120x160 rectangle at 60,80, is
    // 120x80 and covers this point. The tolerance is wider here because the picture has also been
    // through an encoder.
    EXPECT_TRUE(IsNear(PixelAt(scaler.Letterbox(last), 120, 160), green, 20));
}
