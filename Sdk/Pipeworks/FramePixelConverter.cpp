#include "Sdk/Pipeworks/FramePixelConverter.h"

#include <string>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"

namespace Ordane {
namespace Proc {

namespace {

bool IsFullRange(AVPixelFormat format)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
    case AV_PIX_FMT_YUVJ422P:
    case AV_PIX_FMT_YUVJ444P:
    case AV_PIX_FMT_YUVJ440P:
    case AV_PIX_FMT_YUVJ411P:
        return true;
    default:
        return false;
    }
}

std::string FormatName(AVPixelFormat format)
{
    const char* name = av_get_pix_fmt_name(format);
    return name ? name : std::to_string(static_cast<int>(format));
}

[[noreturn]] void ThrowUnsupported(AVPixelFormat from, AVPixelFormat to)
{
    ThrowMediaError("Cannot convert pictures of the format [" + FormatName(from) + "] to [" + FormatName(to) + "]");
}

} // namespace

FramePixelConverter::~FramePixelConverter()
{
    sws_freeContext(m_context);
}

boost::intrusive_ptr<MediaDataVideo> FramePixelConverter::Convert(const IDataVideo& frame, AVPixelFormat format)
{
    const AVFrame* source = frame.GetAVFrame();
    if (!source || source->width <= 0 || source->height <= 0)
        ThrowMediaError("Cannot convert a frame without a picture");
    const AVPixelFormat sourceFormat = static_cast<AVPixelFormat>(source->format);

    // libswscale asserts on formats it does not know rather than failing.
    if (sws_isSupportedInput(sourceFormat) <= 0 || sws_isSupportedOutput(format) <= 0)
        ThrowUnsupported(sourceFormat, format);
    // The "yuvj" formats go to libswscale as they are: it takes their range from the format when it sets itself up,
    // which is also when it picks a plain copy between formats of one layout.
    m_context = sws_getCachedContext(m_context, source->width, source->height, sourceFormat, source->width,
                                     source->height, format, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!m_context)
        ThrowUnsupported(sourceFormat, format);
    // One matrix on both sides: it converts between YUV and RGB and leaves YUV to YUV alone.
    const int* matrix =
        sws_getCoefficients(source->height > kLastStandardDefinitionLine ? SWS_CS_ITU709 : SWS_CS_ITU601);
    sws_setColorspaceDetails(m_context, matrix, IsFullRange(sourceFormat) ? 1 : 0, matrix,
                             IsFullRange(format) ? 1 : 0, 0, 1 << 16, 1 << 16);

    MediaFrame converted;
    AVFrame* target = converted.m_frame;
    target->format = format;
    target->width = source->width;
    target->height = source->height;
    target->sample_aspect_ratio = source->sample_aspect_ratio;
    const int error = av_frame_get_buffer(target, 0);
    if (error < 0)
        ThrowMediaError("Cannot convert a picture [" + FFmpegErrorText(error) + "]");
    sws_scale(m_context, source->data, source->linesize, 0, source->height, target->data, target->linesize);
    converted.SetTime(frame.GetTime());
    return MediaDataVideo::Create(converted, frame.GetDuration());
}

} // namespace Proc
} // namespace Ordane
