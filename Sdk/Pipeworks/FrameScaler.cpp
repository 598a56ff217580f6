/*
 * Scales a decoded picture to fit a fixed size and centres it on black as packed RGB. Letterbox
 * works out the fitted size from the picture's displayed shape, has libswscale convert and scale
 * into a temporary buffer, then copies the rows into the image. The libswscale context lives on
 * between calls and is rebuilt when the source size or format, or the fitted size, changes.
 */
#include "Sdk/Pipeworks/FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"

namespace Ordane {
namespace Proc {

namespace {

const int kBytesPerPixel = 3;

// The full-range ("J") formats by the format of the same layout, which libswscale takes with the range set apart.
AVPixelFormat WithoutRange(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

// Spaces not listed, untagged pictures among them, take libswscale's default, the BT.601 matrix.
int Coefficients(AVColorSpace space)
{
    switch (space) {
    case AVCOL_SPC_BT709:
        return SWS_CS_ITU709;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return SWS_CS_BT2020;
    default:
        return SWS_CS_DEFAULT;
    }
}

} // namespace

FrameScaler::FrameScaler(int width, int height) : m_width(width), m_height(height)
{
    if (width <= 0 || height <= 0)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A picture size must be positive, not [" +
                                                             std::to_string(width) + "x" + std::to_string(height) +
                                                             "]")));
}

FrameScaler::~FrameScaler()
{
    sws_freeContext(m_context);
}

RgbImage FrameScaler::Letterbox(const MediaFrame& frame)
{
    const AVFrame* source = frame.m_frame;
    if (source->width <= 0 || source->height <= 0 || source->format < 0)
        ThrowMediaError("Cannot scale a frame without a picture");

    const AVRational pixelAspect = source->sample_aspect_ratio;
    // The shape is width over height as displayed; an unknown pixel aspect counts as square. A
    // 720x576 picture with 16:15 pixels has the shape 1.25 * 16/15 = 1.333. For a 1920x1080 target
    // the full width would need 1440 lines, too many, so the height becomes 1080 and the width
    // 1440.
    const double shape = static_cast<double>(source->width) / source->height *
                         (pixelAspect.num > 0 && pixelAspect.den > 0 ? av_q2d(pixelAspect) : 1.0);
    int width = m_width;
    // At least one line is kept, since a very wide picture would round to zero.
    int height = std::max(1, static_cast<int>(std::lround(m_width / shape)));
    if (height > m_height) {
        height = m_height;
        width = std::clamp(static_cast<int>(std::lround(m_height * shape)), 1, m_width);
    }

    const AVPixelFormat format = static_cast<AVPixelFormat>(source->format);
    const int fullRange = format != WithoutRange(format) || source->color_range == AVCOL_RANGE_JPEG ? 1 : 0;
    // A context that no longer fits is freed by this call, so the result must replace m_context
    // even when it is null.
    m_context = sws_getCachedContext(m_context, source->width, source->height, WithoutRange(format), width, height,
                                     AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_context)
        ThrowMediaError("Cannot scale pictures of the format [" + std::string(av_get_pix_fmt_name(format)) + "]");
    // Set for each picture, because a reused context is matched without regard to matrix or range,
    // which may differ between frames of one format. The output is full-range RGB; 0 and the two 1
    // << 16 leave brightness, contrast and saturation unchanged.
    sws_setColorspaceDetails(m_context, sws_getCoefficients(Coefficients(source->colorspace)), fullRange,
                             sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);

    // libswscale writes whole aligned rows, so it scales into a buffer of its own, copied row by row into place.
    uint8_t* scaled[4] = {};
    int scaledLinesize[4] = {};
    const int error = av_image_alloc(scaled, scaledLinesize, width, height, AV_PIX_FMT_RGB24, 64);
    if (error < 0)
        ThrowMediaError("Cannot scale a picture [" + FFmpegErrorText(error) + "]");
    sws_scale(m_context, source->data, source->linesize, 0, source->height, scaled, scaledLinesize);

    RgbImage image;
    image.width = m_width;
    image.height = m_height;
    image.linesize = m_width * kBytesPerPixel;
    // Zero bytes are black in RGB, so the bars need no drawing of their own.
    image.pixels.assign(static_cast<std::size_t>(image.linesize) * m_height, '\0');
    // An odd leftover column or line goes to the right or bottom, as the halves round down.
    const int left = (m_width - width) / 2;
    const int top = (m_height - height) / 2;
    for (int row = 0; row < height; ++row)
        std::memcpy(&image.pixels[static_cast<std::size_t>(top + row) * image.linesize + left * kBytesPerPixel],
                    scaled[0] + static_cast<std::ptrdiff_t>(row) * scaledLinesize[0], width * kBytesPerPixel);
    av_freep(&scaled[0]);
    return image;
}

} // namespace Proc
} // namespace Ordane
