/*
 * Writes a video stream's size, pixel shape and frame rate into the inherited property tree,
 * computes the picture's reduced aspect ratio from that tree, and finds accelerated coders by
 * name. The four static queries all go through FindAccelerated, which turns a type and a direction
 * into a name suffix and searches the codec's list in FFCodecs.cpp for it. The list queries skip
 * codecs without a match, whereas the single-name queries throw. Aspect ratios are not cached, so
 * each getter works from the tree's current values.
 */
#include "Sdk/Dialset/IFormatCodecVideo.h"

#include <numeric>
#include <utility>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/FFCodecs.h"

namespace Ordane {
namespace Conf {

namespace {

enum Direction { DECODER, ENCODER };

// The FFmpeg name suffix of a type's implementations in one direction; empty when the type has none there.
std::string Suffix(IFormatCodecVideo::AcceleratorType type, Direction direction)
{
    switch (type) {
    case IFormatCodecVideo::ACCELERATOR_CUDA: return direction == ENCODER ? "_nvenc" : "_cuvid";
    case IFormatCodecVideo::ACCELERATOR_INTEL_HW: return direction == ENCODER ? "_vaapi" : "";
    case IFormatCodecVideo::ACCELERATOR_INTEL_SW: return "_qsv";
    }
    // Only a value cast from outside the enum gets here, since every enumerator returns above.
    const std::string value = std::to_string(static_cast<int>(type));
    BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("Unknown accelerator type [" + value + "]")));
}

// The codec's implementation of the type in that direction; empty when it has none.
std::string FindAccelerated(IFormatCodecVideo::AcceleratorType type, Direction direction, const std::string& codec)
{
    const std::string suffix = Suffix(type, direction);
    // An empty suffix would match every name in the loop below, so a plain decoder such as "h264"
    // would pass for an accelerated one.
    if (suffix.empty())
        return "";
    const FFCodecImplementations& implementations = GetFFCodecImplementations(codec);
    for (const std::string& name : direction == ENCODER ? implementations.encoders : implementations.decoders) {
        // The size test comes first because the subtraction would wrap around for a name shorter
        // than the suffix. For "h264_qsv" and "_qsv" the comparison starts at position 4.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return name;
    }
    return "";
}

void FindCodecs(IFormatCodecVideo::AcceleratorType type, Direction direction, std::vector<std::string>& codecs)
{
    codecs.clear();
    // With ACCELERATOR_CUDA and ENCODER this collects "h264" and "hevc", the two rows with an
    // "_nvenc" name.
    for (const auto& codec : GetFFCodecsMap()) {
        if (!FindAccelerated(type, direction, codec.first).empty())
            codecs.push_back(codec.first);
    }
}

std::string GetAccelerated(IFormatCodecVideo::AcceleratorType type, Direction direction, const std::string& codec)
{
    // A codec missing from the table already throws inside this call, except for VAAPI decoders:
    // their empty suffix returns before the table is consulted, and the error below is raised
    // instead.
    const std::string name = FindAccelerated(type, direction, codec);
    if (name.empty()) {
        const std::string coder = direction == ENCODER ? "encoder" : "decoder";
        const std::string value = std::to_string(static_cast<int>(type));
        BOOST_THROW_EXCEPTION(AddStack(ConfException() << TagDescription("No accelerated " + coder + " of type ["
                                                                         + value + "] for codec [" + codec + "]")));
    }
    return name;
}

// Width and height of the picture's shape, reduced; {0, 0} when the size is unknown.
std::pair<long long, long long> FrameAspect(const Core::Property& description)
{
    const long long width = description[IFormatCodecVideo::TAG_WIDTH].GetInt64();
    const long long height = description[IFormatCodecVideo::TAG_HEIGHT].GetInt64();
    if (width <= 0 || height <= 0)
        return {0, 0};
    Core::Ratio pixel = description[IFormatCodecVideo::TAG_PIXEL_ASPECT].GetRatio();
    // Two zero parts would make the gcd below 0 and the divisions by it undefined, so any part
    // that is not positive selects square pixels.
    if (pixel.numerator <= 0 || pixel.denominator <= 0)
        pixel = Core::Ratio{1, 1};
    // Reduced before multiplying, so that large sizes and ratios do not overflow.
    const long long sizeDivisor = std::gcd(width, height);
    const long long pixelDivisor = std::gcd(pixel.numerator, pixel.denominator);
    long long x = width / sizeDivisor;
    long long y = height / sizeDivisor;
    const long long pixelX = pixel.numerator / pixelDivisor;
    const long long pixelY = pixel.denominator / pixelDivisor;
    // Cancelling across the two fractions leaves products without a common factor, so the result
    // needs no further reduction. For 720x576 with 16:15 pixels, the size reduces to 5:4, crossX
    // is 5 and crossY is 4, which gives x = 1 * 4 and y = 1 * 3, a 4:3 picture.
    const long long crossX = std::gcd(x, pixelY);
    const long long crossY = std::gcd(y, pixelX);
    x = (x / crossX) * (pixelX / crossY);
    y = (y / crossY) * (pixelY / crossX);
    return {x, y};
}

} // namespace

IFormatCodecVideo::IFormatCodecVideo() : IFormatCodec(TAG_FORMAT_CODEC_VIDEO)
{
}

boost::intrusive_ptr<IFormatCodecVideo> IFormatCodecVideo::Create()
{
    return new IFormatCodecVideo;
}

void IFormatCodecVideo::InitByPixelAspect(long long width, long long height, long long pixelAspectX,
                                          long long pixelAspectY)
{
    m_description.SetArrayType();
    m_description.SetChildT(TAG_WIDTH, width);
    m_description.SetChildT(TAG_HEIGHT, height);
    // This method checks none of its arguments; FrameAspect deals with zero or negative values
    // when it reads them.
    m_description.SetChildT(TAG_PIXEL_ASPECT, Core::Ratio{pixelAspectX, pixelAspectY});
}

void IFormatCodecVideo::SetFrameRate(long long numerator, long long denominator)
{
    m_description.SetArrayType();
    m_description.SetChildT(TAG_FPS, Core::Ratio{numerator, denominator});
}

long long IFormatCodecVideo::GetFrameAspectX() const
{
    return FrameAspect(m_description).first;
}

long long IFormatCodecVideo::GetFrameAspectY() const
{
    return FrameAspect(m_description).second;
}

void IFormatCodecVideo::GetAcceleratedEncoderCodecs(AcceleratorType type, std::vector<std::string>& codecs)
{
    FindCodecs(type, ENCODER, codecs);
}

void IFormatCodecVideo::GetAcceleratedDecoderCodecs(AcceleratorType type, std::vector<std::string>& codecs)
{
    FindCodecs(type, DECODER, codecs);
}

std::string IFormatCodecVideo::GetAcceleratedEncoder(AcceleratorType type, const std::string& codec)
{
    return GetAccelerated(type, ENCODER, codec);
}

std::string IFormatCodecVideo::GetAcceleratedDecoder(AcceleratorType type, const std::string& codec)
{
    return GetAccelerated(type, DECODER, codec);
}

} // namespace Conf
} // namespace Ordane
