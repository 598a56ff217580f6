/*
 * Converts a clip with and without effects and compares decoded pictures to find where a watermark
 * and captions changed them. Edits go through the controller and the apply action into the model,
 * Convert builds its request from the item held there, and PictureAt decodes one picture of the
 * output. Pictures are compared by the mean luma of 16x16 blocks, so small differences between two
 * lossy encodes largely average out while drawn marks still show. Each test converts the plain
 * picture first, before it changes the item.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Sdk/Frontdoor/ExtractionResult.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Proc::RgbImage;
using Ordane::Testing::EffectControllerTest;

namespace {

// The picture shown at that time of the file's first stream, in RGB.
RgbImage PictureAt(const std::string& path, Ordane::avTime time)
{
    using namespace Ordane::Proc;
    MediaInput input(path);
    input.FindStreamInfo();
    MediaDecoder decoder(input, 0, 1);
    MediaPacket packet;
    MediaFrame frame;
    while (input.ReadPacket(packet)) {
        if (packet.GetStreamIndex() != 0 || !decoder.SendPacket(packet))
            continue;
        // One packet can yield no frame or several, so the decoder is emptied before the next
        // packet is read. Frames before the asked time are dropped and the first at or after it is
        // returned.
        while (decoder.ReceiveFrame(frame)) {
            if (frame.GetTime() >= time)
                return FrameScaler(frame.GetWidth(), frame.GetHeight()).Letterbox(frame);
        }
    }
    ADD_FAILURE() << "No picture at " << time << " in " << path;
    return RgbImage();
}

// The mean luma of the 16x16 block at that corner.
double BlockLuma(const RgbImage& image, int left, int top)
{
    double sum = 0;
    for (int y = top; y < top + 16; ++y) {
        for (int x = left; x < left + 16; ++x)
            sum += Ordane::Testing::Luma(Ordane::Testing::PixelAt(image, x, y));
    }
    // 256 is 16 * 16 pixels. The block's bounds are not checked here, so callers keep left + 16
    // and top + 16 within the picture.
    return sum / 256;
}

// The generated clip (320x240) analysed for real and converted into MP4.
class WatermarkEffectFramesTest : public EffectControllerTest {
protected:
    WatermarkEffectFramesTest() : uid(Add(clip, Ordane::Testing::ShippedPreset("mp4_h264_aac"), {}, {}))
    {
        // Answers the request that Add has just queued, hence the last one, with the clip's real
        // media info. The item is selected only after that.
        analyser->Answer(analyser->Added().back().key,
                         {Ordane::Frontdoor::ExtractionResult::STATUS_OK,
                          Ordane::Frontdoor::MediaSourceInfo::Create(clip, Ordane::Core::Property("")), ""});
        controller.ChangeSelectedItems({uid});
    }

    // The item as the model holds it, converted; its picture at 1.0 s.
    RgbImage Convert(const std::string& name)
    {
        Ordane::Proc::ConversionRequest request = MakeConversionRequest(model.GetItem(uid));
        request.outputPath = Ordane::Testing::OutputPath(name);
        const Ordane::Testing::RunResult result = Ordane::Testing::RunConversion(request);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value;
        // after a failure the output is still opened.
        EXPECT_EQ(result.code, Ordane::Proc::NO_ERROR_CODE) << result.message;
        return PictureAt(request.outputPath, 1000000);
    }

    // Must stay declared before uid: members are initialised in this order, and uid's initialiser
    // passes clip to Add.
    const std::string clip = Ordane::Testing::MediaFixture("h264_aac.mp4");
    const std::string uid;
};

TEST_F(WatermarkEffectFramesTest, AWatermarkAndCaptionsChangeOnlyTheirRectangleAndTheBottomBand)
{
    const RgbImage plain = Convert("plain.mp4");
    ASSERT_EQ(plain.width, 320);
    ASSERT_EQ(plain.height, 240);
    // Stored as typed, UTF-8, and opened by that name.
    const QString folder = QString::fromStdString(Ordane::Testing::TemporaryDirectory()) + "/marks: \"it's\"";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The space, colon, both kinds of quote and the non-ASCII letter make the test fail if a step
    // splits, unescapes or re-encodes the path.
    const QString mark = folder + QString::fromUtf8("/zeichen ü.png");
    // QFile::copy does not overwrite, so a file left by an earlier run would make it fail.
    QFile::remove(mark);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Ordane::Testing::MediaFixture("logo.png")), mark));
    controller.ChangeWatermarkSettings(0, mark.toStdString(), false);
    ASSERT_EQ(Ordane::Frontdoor::GetSourceFilePath(model.GetItem(uid).GetWatermarkStream()), mark.toStdString());
    controller.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), "Reelforge");
    apply.trigger();

    const RgbImage marked = Convert("marked.mp4");
    ASSERT_EQ(marked.width, 320);
    // The rectangle 0.1, 0.1, 0.8, 0.8 and the captions' band at the bottom.
    const auto inRectangle = [](int x, int y) { return x + 16 > 32 && x < 288 && y + 16 > 24 && y < 216; };
    // For 240 lines the band starts at 240 - 12 - 40 = 188, so the first block row touching it is
    // y = 176, as 176 + 16 = 192.
    const auto inBand = [](int, int y) { return y + 16 > 240 - 240 / 20 - 2 * 240 / 12; };
    double rectangleChange = 0;
    int rectangleBlocks = 0;
    for (int y = 0; y + 16 <= 240; y += 16) {
        for (int x = 0; x + 16 <= 320; x += 16) {
            const double change = std::abs(BlockLuma(marked, x, y) - BlockLuma(plain, x, y));
            if (inRectangle(x, y) || inBand(x, y)) {
                // Only blocks wholly inside the rectangle and above the band count, x 32 to 272
                // and y 32 to 160, so captions cannot raise the watermark's mean.
                if (x >= 32 && x + 16 <= 288 && y >= 24 && y + 16 <= 176) {
                    rectangleChange += change;
                    ++rectangleBlocks;
                }
                continue;
            }
            EXPECT_LE(change, 3) << "block " << x << ", " << y;
        }
    }
    EXPECT_GT(rectangleChange / rectangleBlocks, 10);
    // Below the rectangle, in the middle of the band: the text.
    double bandChange = 0;
    // Six blocks, x 112 to 192, centred on 160; their row starts at 216, where the rectangle ends.
    for (int x = 112; x < 208; x += 16)
        bandChange += std::abs(BlockLuma(marked, x, 216) - BlockLuma(plain, x, 216));
    EXPECT_GT(bandChange / 6, 3);
}

// Texts that must reach the picture as typed.
class CaptionsEffectFramesTest : public WatermarkEffectFramesTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(CaptionsEffectFramesTest, ATextConvertsAndIsDrawn)
{
    const RgbImage plain = Convert("plain.mp4");
    controller.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), QString::fromUtf8(GetParam()));
    apply.trigger();
    const RgbImage captioned = Convert("captioned.mp4");
    ASSERT_EQ(captioned.width, 320);
    double change = 0;
    // Takes the largest change along the row, since a short text such as "a:b" covers few blocks
    // and a mean would hide it.
    for (int x = 0; x + 16 <= 320; x += 16)
        change = std::max(change, std::abs(BlockLuma(captioned, x, 208) - BlockLuma(plain, x, 208)));
    EXPECT_GT(change, 3);
}

// Covers separators, expansion syntax, quotes, a backslash, a line break, right-to-left scripts
// and a character that needs a surrogate pair in QString.
INSTANTIATE_TEST_SUITE_P(Texts, CaptionsEffectFramesTest,
                         ::testing::Values("a:b", "%{pts}", "\"quoted\" 'too'", "back\\slash", "two\nlines",
                                           "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627",
                                           "emoji \U0001F600"));

} // namespace
