#include "Sdk/Pipeworks/MakeShiftedFrame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <glog/logging.h>

#include "Sdk/Pipeworks/MediaDataVideo.h"

namespace Ordane {
namespace Proc {

namespace {

struct FreeFrame {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// How one plane moves: in units of this many pixels, each this many bytes wide.
struct PlaneStep {
    int pixels = 1;
    int bytes = 0;
};

PlaneStep StepOf(const AVPixFmtDescriptor& descriptor, int plane)
{
    PlaneStep step;
    const bool yuv = !(descriptor.flags & AV_PIX_FMT_FLAG_RGB) && descriptor.nb_components >= 3;
    for (int c = 0; c < descriptor.nb_components; ++c) {
        const AVComponentDescriptor& component = descriptor.comp[c];
        if (component.plane != plane)
            continue;
        step.bytes = std::max(step.bytes, component.step);
        if (yuv && (c == 1 || c == 2))
            step.pixels = 1 << descriptor.log2_chroma_w;
    }
    return step;
}

// Whether every plane's pixels are whole bytes that can be moved.
bool CanShift(const AVPixFmtDescriptor* descriptor)
{
    return descriptor != nullptr &&
           !(descriptor->flags & (AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_PAL));
}

// The frame comes back where it is: said once for each format.
boost::intrusive_ptr<IDataVideo> Unshifted(const boost::intrusive_ptr<IDataVideo>& frame, AVPixelFormat format)
{
    static std::mutex warnedLock;
    static std::set<int> warned;
    const std::lock_guard<std::mutex> lock(warnedLock);
    if (warned.insert(format).second) {
        const char* name = av_get_pix_fmt_name(format);
        LOG(WARNING) << "A frame of pixel format " << (name != nullptr ? name : "unknown")
                     << " cannot be shifted; it is shown where it is";
    }
    return frame;
}

// Moves each row of every plane by the plane's share of dx; what is not covered keeps what it holds.
void CopyShifted(const AVFrame& source, AVFrame& target, const AVPixFmtDescriptor& descriptor, int dx)
{
    for (int plane = 0; plane < av_pix_fmt_count_planes(static_cast<AVPixelFormat>(source.format)); ++plane) {
        const PlaneStep step = StepOf(descriptor, plane);
        const int rowBytes = av_image_get_linesize(static_cast<AVPixelFormat>(source.format), source.width, plane);
        // Subsampled planes move by the rounded-up share, so that the black strip covers what they leave.
        const int shiftBytes = std::min(rowBytes, (std::abs(dx) + step.pixels - 1) / step.pixels * step.bytes);
        const bool chroma = plane == 1 || plane == 2;
        const int rows = chroma ? AV_CEIL_RSHIFT(source.height, descriptor.log2_chroma_h) : source.height;
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t* from = source.data[plane] + static_cast<std::ptrdiff_t>(row) * source.linesize[plane];
            std::uint8_t* to = target.data[plane] + static_cast<std::ptrdiff_t>(row) * target.linesize[plane];
            if (dx >= 0)
                std::memcpy(to + shiftBytes, from, static_cast<std::size_t>(rowBytes - shiftBytes));
            else
                std::memcpy(to, from + shiftBytes, static_cast<std::size_t>(rowBytes - shiftBytes));
        }
    }
}

// Paints the strip of columns [first, width) or [0, last) black.
bool FillBlack(AVFrame& target, const AVPixFmtDescriptor& descriptor, int first, int columns)
{
    std::uint8_t* data[4] = {};
    ptrdiff_t linesize[4] = {};
    for (int plane = 0; plane < 4 && target.data[plane] != nullptr; ++plane) {
        const PlaneStep step = StepOf(descriptor, plane);
        data[plane] = target.data[plane] + first / step.pixels * step.bytes;
        linesize[plane] = target.linesize[plane];
    }
    return av_image_fill_black(data, linesize, static_cast<AVPixelFormat>(target.format), target.color_range,
                               columns, target.height) >= 0;
}

} // namespace

boost::intrusive_ptr<IDataVideo> MakeShiftedFrame(const boost::intrusive_ptr<IDataVideo>& frame, int dx)
{
    if (!frame)
        return frame;
    const AVFrame* source = frame->GetAVFrame();
    const AVPixelFormat format = static_cast<AVPixelFormat>(source->format);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    if (!CanShift(descriptor))
        return Unshifted(frame, format);

    std::unique_ptr<AVFrame, FreeFrame> target(av_frame_alloc());
    if (!target)
        throw std::bad_alloc();
    target->format = source->format;
    target->width = source->width;
    target->height = source->height;
    if (av_frame_get_buffer(target.get(), 0) < 0 || av_frame_copy_props(target.get(), source) < 0)
        throw std::bad_alloc();

    const int width = source->width;
    const int covered = std::min(width, std::abs(dx));
    if (covered < width)
        CopyShifted(*source, *target, *descriptor, dx);
    // A format libavutil knows no black for stays where it is.
    if (covered > 0 && !FillBlack(*target, *descriptor, dx >= 0 ? 0 : width - covered, covered))
        return Unshifted(frame, format);
    return MediaDataVideo::Adopt(target.release(), frame->GetTime(), frame->GetDuration());
}

} // namespace Proc
} // namespace Ordane
