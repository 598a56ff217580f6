/*
 * Tests the conversion of an image into a video frame by comparing the frame's pixels with the
 * image's own ARGB32 form. Pattern supplies an image in which a swapped channel, row or column
 * would show, and ExpectFramePixels compares row by row. PaddedImage adds spare bytes at the row
 * ends. In the first two tests the source is gone or overwritten before the frame is read, so a
 * frame that merely pointed at the image's memory would not pass reliably.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Gui/Frontkit/Chrome/WidgetRenderer.h"

using Ordane::Gui::CreateIDataVideoFromQImage;
using Ordane::Proc::IDataVideo;

namespace {

// Every pixel differs from its neighbours in each channel, alpha included.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The factors keep the channels within 0 to 255 for the sizes used here. In a 5 x 3 image the
    // last pixel, x = 4 and y = 2, gets red 170, green 140, blue 155 and alpha 255 - 120 - 100 =
    // 35.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(40 * x + 10, 60 * y + 20, 25 * (x + y) + 5, 255 - 30 * x - 50 * y));
    return image;
}

// The frame's rows against the straight-alpha ARGB32 form of the image, byte for byte.
void ExpectFramePixels(const QImage& expected, const IDataVideo& frame)
{
    const AVFrame* picture = frame.GetAVFrame();
    const std::size_t rowBytes = static_cast<std::size_t>(expected.width()) * 4;
    for (int y = 0; y < expected.height(); ++y) {
        // Rows are stepped by linesize, which may be larger than width * 4; just the pixel bytes
        // are compared, as any padding has no defined content.
        const std::uint8_t* row = picture->data[0] + y * picture->linesize[0];
        EXPECT_EQ(0, std::memcmp(expected.constScanLine(y), row, rowBytes)) << "row " << y;
    }
}

// The pixels lie in a buffer of the case's own, with 4 spare bytes at the end of each row.
struct PaddedImage {
    explicit PaddedImage(const QImage& source)
        : buffer(new std::uint8_t[kStride * source.height()]),
          image(buffer.get(), source.width(), source.height(), kStride, QImage::Format_ARGB32)
    {
        // The filler makes spare bytes visible: a copy that took the buffer as one continuous
        // block would bring 0xEE into the second row.
        std::memset(buffer.get(), 0xEE, kStride * source.height());
        for (int y = 0; y < source.height(); ++y)
            std::memcpy(image.scanLine(y), source.constScanLine(y), source.width() * 4);
    }

    // Room for 3 pixels of 4 bytes and 4 spare bytes; a source wider than 4 pixels would overrun
    // its row.
    static constexpr int kStride = 16;
    // Must stay declared before the image, whose constructor takes the buffer's address; the image
    // does not own it.
    std::unique_ptr<std::uint8_t[]> buffer;
    QImage image;
};

TEST(CreateIDataVideoFromQImageTests, EveryImageFormatBecomesABgraFrameOfItsOwn)
{
    const QImage pattern = Pattern(5, 3);
    const std::vector<std::pair<const char*, std::function<QImage()>>> cases = {
        {"ARGB32", [&] { return pattern; }},
        {"ARGB32 premultiplied, half alpha",
         [] {
             QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
             // Stored premultiplied, so red 200 at alpha 128 is held as about 100 and has to be
             // scaled back up for the straight-alpha frame.
             image.fill(QColor(200, 100, 50, 128));
             return image;
         }},
        {"RGB32", [&] { return pattern.convertToFormat(QImage::Format_RGB32); }},
        {"RGB888", [&] { return pattern.convertToFormat(QImage::Format_RGB888); }},
        {"Indexed8", [&] { return pattern.convertToFormat(QImage::Format_Indexed8); }},
        {"Grayscale8", [&] { return pattern.convertToFormat(QImage::Format_Grayscale8); }},
        {"RGB16", [&] { return pattern.convertToFormat(QImage::Format_RGB16); }},
    };
    for (const auto& imageCase : cases) {
        SCOPED_TRACE(imageCase.first);
        boost::intrusive_ptr<IDataVideo> frame;
        QImage expected;
        {
            const QImage image = imageCase.second();
            // For an image already in ARGB32 the conversion shares its pixels, so copy() gives the
            // expectation its own.
            expected = image.convertToFormat(QImage::Format_ARGB32).copy();
            frame = CreateIDataVideoFromQImage(image);
        }
        ASSERT_TRUE(frame);
        EXPECT_EQ(AV_PIX_FMT_BGRA, frame->GetPixelFormat());
        EXPECT_EQ(static_cast<unsigned int>(expected.width()), frame->GetWidth());
        EXPECT_EQ(static_cast<unsigned int>(expected.height()), frame->GetHeight());
        EXPECT_EQ(1, frame->GetSampleAspectNum());
        EXPECT_EQ(1, frame->GetSampleAspectDen());
        ExpectFramePixels(expected, *frame);
    }
}

TEST(CreateIDataVideoFromQImageTests, APaddedImageIsCopiedRowByRowAndMayGoFirst)
{
    boost::intrusive_ptr<IDataVideo> frame;
    const QImage expected = Pattern(3, 2);
    {
        auto padded = std::make_unique<PaddedImage>(expected);
        ASSERT_EQ(PaddedImage::kStride, padded->image.bytesPerLine());
        frame = CreateIDataVideoFromQImage(padded->image);
        // Clears both rows, 16 * 2 = 32 bytes, before the buffer is freed.
        std::memset(padded->buffer.get(), 0, PaddedImage::kStride * 2);
    }
    ASSERT_TRUE(frame);
    EXPECT_EQ(3u, frame->GetWidth());
    EXPECT_EQ(2u, frame->GetHeight());
    ExpectFramePixels(expected, *frame);
    // A temporary image is gone before the frame is read.
    const boost::intrusive_ptr<IDataVideo> fromTemporary = CreateIDataVideoFromQImage(Pattern(3, 2));
    ExpectFramePixels(expected, *fromTemporary);
}

TEST(CreateIDataVideoFromQImageTests, RefusesANullImage)
{
    try {
        CreateIDataVideoFromQImage(QImage());
        FAIL() << "a frame from a null image";
    } catch (const std::invalid_argument& e) {
        const std::string what = e.what();
        // rfind from position 0 matches just the beginning: the message, a line break, then
        // whatever text follows.
        EXPECT_EQ(0u, what.rfind("image is NULL\n", 0)) << what;
    }
}

} // namespace
