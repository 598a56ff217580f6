/*
 * Exercises a picture converter on its three outcomes: the source's own AVFrame comes back when
 * nothing has to change, a colour-space converter is asked when the format differs, and null is
 * the answer when that converter is absent or throws. Picture makes the inputs, RecordingConverter
 * takes the colour-space converter's place, and ConvertTo reads the source side of each call from
 * the frame itself. Convert returns a bare pointer, so the tests also pin what keeps its target
 * alive. The last test runs the converter from MakeImageDataConverter and looks at the pixels.
 */
#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Proc/Pictorium/Types/ImageDataConverterNC.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;

namespace {

boost::intrusive_ptr<IDataVideo> Picture(AVPixelFormat format, int width, int height)
{
    // Four bytes a pixel is enough for both formats used here, although all planes share the
    // buffer: 8 x 6 gives 192 bytes, and six rows at the first stride of 32 use exactly that. One
    // value everywhere makes BGRA a neutral grey.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0x80);
    const std::uint8_t* const planes[4] = {pixels.data(), pixels.data(), pixels.data(), nullptr};
    const int strides[4] = {width * 4, width, width, 0};
    return MediaDataVideo::CreateFromPlanes(format, width, height, 1, 1, planes, strides, 0, 40000);
}

// A colour-space converter that records its formats and hands out a picture of its own, or fails.
class RecordingConverter : public IColorSpaceConverter, public Ordane::RefCounted {
public:
    void InitByPixelFormat(AVPixelFormat format) override { formats.push_back(format); }
    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (fail)
            BOOST_THROW_EXCEPTION(Ordane::Core::IOException() << Ordane::TagDescription("cannot"));
        // Replaces the caller's pointer while this object keeps its own reference, so the caller's
        // share shows up in the reference count.
        frame = replacement;
    }

    std::vector<AVPixelFormat> formats;
    boost::intrusive_ptr<IDataVideo> replacement;
    bool fail = false;
};

const AVFrame* ConvertTo(IImageDataConverter& converter, const boost::intrusive_ptr<IDataVideo>& frame,
                         AVPixelFormat format, unsigned int width, unsigned int height)
{
    return converter.Convert(frame, frame->GetPixelFormat(), frame->GetWidth(), frame->GetHeight(), 1.0, format,
                             width, height, 1.0);
}

} // namespace

TEST(ImageDataConverterNC, AFrameThatNeedsNoConversionPassesEvenWithoutAConverter)
{
    const boost::intrusive_ptr<IImageDataConverter> converter(new ImageDataConverterNC(nullptr));
    const auto frame = Picture(AV_PIX_FMT_BGRA, 8, 6);
    // Comparing pointers proves that no copy was made.
    EXPECT_EQ(ConvertTo(*converter, frame, AV_PIX_FMT_BGRA, 8, 6), frame->GetAVFrame());
    EXPECT_EQ(ConvertTo(*converter, frame, AV_PIX_FMT_YUV420P, 8, 6), nullptr);
    EXPECT_EQ(converter->Convert(nullptr, AV_PIX_FMT_BGRA, 8, 6, 1.0, AV_PIX_FMT_BGRA, 8, 6, 1.0), nullptr);
}

TEST(ImageDataConverterNC, AsksTheConverterForTheTargetFormatOnlyAndHoldsItsPicture)
{
    const boost::intrusive_ptr<RecordingConverter> recorder(new RecordingConverter());
    recorder->replacement = Picture(AV_PIX_FMT_YUV420P, 8, 6);
    const boost::intrusive_ptr<IImageDataConverter> converter(new ImageDataConverterNC(recorder));
    const auto frame = Picture(AV_PIX_FMT_BGRA, 8, 6);

    const AVFrame* converted = ConvertTo(*converter, frame, AV_PIX_FMT_YUV420P, 8, 6);
    EXPECT_EQ(converted, recorder->replacement->GetAVFrame());
    // A size of its own does not reach the converter; the format is asked for again.
    EXPECT_EQ(ConvertTo(*converter, frame, AV_PIX_FMT_YUV420P, 16, 12), recorder->replacement->GetAVFrame());
    EXPECT_EQ(recorder->formats, (std::vector<AVPixelFormat>{AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV420P}));

    // The converter holds the picture its answer points into.
    EXPECT_EQ(recorder->replacement->GetRefCount(), 2);
    // Leaves the converter's reference as the only one; without it the width below would be read
    // from a freed picture.
    recorder->replacement.reset();
    EXPECT_EQ(converted->width, 8);
}

TEST(ImageDataConverterNC, AFailedConversionAnswersNull)
{
    const boost::intrusive_ptr<RecordingConverter> recorder(new RecordingConverter());
    recorder->fail = true;
    const boost::intrusive_ptr<IImageDataConverter> converter(new ImageDataConverterNC(recorder));
    EXPECT_EQ(ConvertTo(*converter, Picture(AV_PIX_FMT_BGRA, 8, 6), AV_PIX_FMT_YUV420P, 8, 6), nullptr);
}

TEST(ImageDataConverterNC, TheMadeConverterChangesThePixelFormatThroughTheEffects)
{
    const boost::intrusive_ptr<IImageDataConverter> converter = MakeImageDataConverter();
    // The source picture is a temporary that ends with this statement, so the checks below also
    // need the result to outlive its source.
    const AVFrame* converted = ConvertTo(*converter, Picture(AV_PIX_FMT_BGRA, 64, 48), AV_PIX_FMT_YUV420P, 64, 48);
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->format, AV_PIX_FMT_YUV420P);
    EXPECT_EQ(converted->width, 64);
    EXPECT_EQ(converted->height, 48);
    // Mid grey BGRA as limited-range BT.601 YUV.
    EXPECT_NEAR(converted->data[0][0], 126, 2);
    EXPECT_NEAR(converted->data[1][0], 128, 1);
}
