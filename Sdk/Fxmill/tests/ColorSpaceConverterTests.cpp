/*
 * Checks the colour-space effect through the public factory. The fixture makes a new converter for
 * each test, and the tests feed it generated pictures. Rows and Reference cut pictures into the
 * same list of plane rows, one from the converter's result and one from a direct libswscale call,
 * so a plain comparison covers every visible byte. The other tests cover range conversion, kept
 * timing, pass-through and the missing format.
 */
#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "Sdk/Fxmill/Fxmill.h"
#include "Sdk/Fxmill/IColorSpaceConverter.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;

namespace {

const int kWidth = 64;
const int kHeight = 48;

// Only planes 1 and 2 are subsampled vertically; luma and a fourth plane have full height. The
// shift rounds up: with log2_chroma_h of 1, 48 rows give 24 and 49 would give 25.
int PlaneRows(AVPixelFormat format, int plane, int height)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    return plane == 1 || plane == 2 ? AV_CEIL_RSHIFT(height, descriptor->log2_chroma_h) : height;
}

// A picture whose every byte differs from its neighbours, so that any misplaced sample shows.
boost::intrusive_ptr<IDataVideo> Pattern(AVPixelFormat format, Ordane::avTime time = 0)
{
    int rowBytes[4] = {};
    EXPECT_GE(av_image_fill_linesizes(rowBytes, format, kWidth), 0);
    std::vector<std::vector<std::uint8_t>> planes(4);
    const std::uint8_t* pointers[4] = {};
    for (int plane = 0; plane < av_pix_fmt_count_planes(format); ++plane) {
        const int rows = PlaneRows(format, plane, kHeight);
        // Values wrap at 256 through the cast: plane 1, row 2, column 4 holds 60 + 10 + 12 = 82.
        // Steps of 3 along a row and 5 down a column keep neighbours different even across a wrap.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < rowBytes[plane]; ++column)
                planes[plane].push_back(static_cast<std::uint8_t>(plane * 60 + row * 5 + column * 3));
        // Taken only once the plane is full, because push_back may move the bytes while it grows.
        pointers[plane] = planes[plane].data();
    }
    return MediaDataVideo::CreateFromPlanes(format, kWidth, kHeight, 1, 1, pointers, rowBytes, time, 40000);
}

// libswscale's own output for the picture, with the converter's scaling flags and libswscale's default colours.
std::vector<std::vector<std::uint8_t>> Reference(const IDataVideo& picture, AVPixelFormat format)
{
    const AVFrame* source = picture.GetAVFrame();
    // Source and target sizes are equal, so only the pixel format changes. The flags have to stay
    // the same as the converter's, or the byte comparison fails.
    SwsContext* context = sws_getContext(kWidth, kHeight, static_cast<AVPixelFormat>(source->format), kWidth,
                                         kHeight, format, SWS_BICUBIC, nullptr, nullptr, nullptr);
    EXPECT_TRUE(context);
    std::uint8_t* planes[4] = {};
    int linesizes[4] = {};
    EXPECT_GE(av_image_alloc(planes, linesizes, kWidth, kHeight, format, 64), 0);
    sws_scale(context, source->data, source->linesize, 0, kHeight, planes, linesizes);
    sws_freeContext(context);

    int rowBytes[4] = {};
    av_image_fill_linesizes(rowBytes, format, kWidth);
    std::vector<std::vector<std::uint8_t>> rows;
    // Each row is cut to its visible bytes, since the 64-byte alignment adds padding: a YUV420P
    // chroma row has 32 bytes of picture in a 64-byte line.
    for (int plane = 0; plane < av_pix_fmt_count_planes(format); ++plane)
        for (int row = 0; row < PlaneRows(format, plane, kHeight); ++row)
            rows.emplace_back(planes[plane] + row * linesizes[plane],
                              planes[plane] + row * linesizes[plane] + rowBytes[plane]);
    // av_image_alloc puts all planes in one block, so freeing the first pointer frees them all.
    // The rows were copied out before this.
    av_freep(&planes[0]);
    return rows;
}

// Lists the rows plane by plane in the order Reference uses, without line padding, so two pictures
// with different linesizes can still compare equal.
std::vector<std::vector<std::uint8_t>> Rows(const IDataVideo& picture)
{
    const AVFrame* frame = picture.GetAVFrame();
    const AVPixelFormat format = static_cast<AVPixelFormat>(frame->format);
    int rowBytes[4] = {};
    av_image_fill_linesizes(rowBytes, format, frame->width);
    std::vector<std::vector<std::uint8_t>> rows;
    for (int plane = 0; plane < av_pix_fmt_count_planes(format); ++plane)
        for (int row = 0; row < PlaneRows(format, plane, frame->height); ++row)
            rows.emplace_back(frame->data[plane] + row * frame->linesize[plane],
                              frame->data[plane] + row * frame->linesize[plane] + rowBytes[plane]);
    return rows;
}

// Holds a fresh converter for each test, so a format set in one test can't reach the next.
class ColorSpaceConverter : public testing::Test {
protected:
    void SetUp() override
    {
        const boost::intrusive_ptr<IFxmill> factory = Fxmill::Create();
        ASSERT_TRUE(factory);
        // The factory answers the general effect interface; the cast reaches InitByPixelFormat,
        // and gives null if the object is of another kind.
        converter = boost::dynamic_pointer_cast<IColorSpaceConverter>(
            factory->CreateEffect(IColorSpaceConverter::CLASS_ID, IFxmill::IMPL_DEFAULT));
        ASSERT_TRUE(converter);
    }

    boost::intrusive_ptr<IColorSpaceConverter> converter;
};

} // namespace

// Each name is wrong once while the other is right, which shows that both are checked.
TEST_F(ColorSpaceConverter, TheFactoryMakesOnlyTheDefaultImplementation)
{
    const boost::intrusive_ptr<IFxmill> factory = Fxmill::Create();
    EXPECT_TRUE(factory->CreateEffect(IColorSpaceConverter::CLASS_ID, IFxmill::IMPL_DEFAULT));
    EXPECT_FALSE(factory->CreateEffect(IColorSpaceConverter::CLASS_ID, "other"));
    EXPECT_FALSE(factory->CreateEffect("rotate", IFxmill::IMPL_DEFAULT));
}

TEST_F(ColorSpaceConverter, MatchesLibswscaleByteForByte)
{
    const struct {
        AVPixelFormat from;
        AVPixelFormat to;
    } cases[] = {
        {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUYV422},
        {AV_PIX_FMT_BGRA, AV_PIX_FMT_YUV420P},
    };
    // One converter serves both cases, so the second also proves that a new format takes over from
    // the earlier one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(av_get_pix_fmt_name(c.from)) + " to " + av_get_pix_fmt_name(c.to));
        const boost::intrusive_ptr<IDataVideo> source = Pattern(c.from);
        // A second reference to the same picture: ProcessFrame replaces frame, while source stays
        // available for the reference conversion.
        boost::intrusive_ptr<IDataVideo> frame = source;
        converter->InitByPixelFormat(c.to);
        converter->ProcessFrame(frame);
        ASSERT_TRUE(frame);
        ASSERT_NE(frame, source);
        EXPECT_EQ(frame->GetPixelFormat(), c.to);
        // For YUYV422 this compares 48 rows of 128 bytes; for YUV420P 48 luma rows and twice 24
        // chroma rows, 96 in all.
        EXPECT_EQ(Rows(*frame), Reference(*source, c.to));
    }
}

TEST_F(ColorSpaceConverter, FullRangeComesOutLimitedWithTheTimeAndSampleAspectKept)
{
    // Full-range white: luma 255 with neutral chroma 128. Chroma is halved both ways, 32 x 24 =
    // 768 bytes a plane.
    const std::vector<std::uint8_t> luma(kWidth * kHeight, 255);
    const std::vector<std::uint8_t> chroma(kWidth / 2 * kHeight / 2, 128);
    const std::uint8_t* const planes[4] = {luma.data(), chroma.data(), chroma.data(), nullptr};
    const int strides[4] = {kWidth, kWidth / 2, kWidth / 2, 0};
    boost::intrusive_ptr<IDataVideo> frame =
        MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUVJ420P, kWidth, kHeight, 12, 11, planes, strides, 5000000, 40000);

    converter->InitByPixelFormat(AV_PIX_FMT_YUV420P);
    converter->ProcessFrame(frame);
    EXPECT_EQ(frame->GetPixelFormat(), AV_PIX_FMT_YUV420P);
    // Limited range puts white at 16 + 219 = 235. Left at 255, the range would not have been
    // converted.
    EXPECT_EQ(frame->GetAVFrame()->data[0][0], 235);
    // The last pixel, row 47 and column 63, is reached through linesize because lines may be
    // padded.
    EXPECT_EQ(frame->GetAVFrame()->data[0][(kHeight - 1) * frame->GetAVFrame()->linesize[0] + kWidth - 1], 235);
    EXPECT_EQ(frame->GetTime(), 5000000);
    EXPECT_EQ(frame->GetDuration(), 40000);
    EXPECT_EQ(frame->GetSampleAspectNum(), 12);
    EXPECT_EQ(frame->GetSampleAspectDen(), 11);
}

TEST_F(ColorSpaceConverter, PassesAFrameInTheFormatOrNoFrameUnchanged)
{
    converter->InitByPixelFormat(AV_PIX_FMT_BGRA);
    const boost::intrusive_ptr<IDataVideo> source = Pattern(AV_PIX_FMT_BGRA);
    boost::intrusive_ptr<IDataVideo> frame = source;
    converter->ProcessFrame(frame);
    // Compares pointers, not contents: the very same picture has to come back, without a copy.
    EXPECT_EQ(frame, source);

    boost::intrusive_ptr<IDataVideo> none;
    converter->ProcessFrame(none);
    EXPECT_FALSE(none);
}

TEST_F(ColorSpaceConverter, WithoutAFormatThrowsAndKeepsTheFrame)
{
    const boost::intrusive_ptr<IDataVideo> source = Pattern(AV_PIX_FMT_YUV420P);
    boost::intrusive_ptr<IDataVideo> frame = source;
    // InitByPixelFormat was not called, so the target is still AV_PIX_FMT_NONE. That differs from
    // the picture's format, and the call goes on to the conversion, which throws.
    EXPECT_THROW(converter->ProcessFrame(frame), Ordane::Exception);
    EXPECT_EQ(frame, source);
}
