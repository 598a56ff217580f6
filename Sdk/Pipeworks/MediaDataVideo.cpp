/*
 * Keeps a picture as an AVFrame that each object owns, while the pixel buffers behind it are
 * reference counted and may be shared. A picture comes in by sharing a decoded frame's buffers, by
 * copying planes into new ones, or by taking over a finished frame. The size, aspect and format
 * are read from the frame itself, while the time and duration are kept beside it.
 */
#include "Sdk/Pipeworks/MediaDataVideo.h"

#include <memory>
#include <new>
#include <stdexcept>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Pipeworks/MediaFrame.h"

namespace Ordane {
namespace Proc {

namespace {

struct FreeFrame {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
typedef std::unique_ptr<AVFrame, FreeFrame> FramePointer;

// A new reference to the frame's buffers.
FramePointer ShareFrame(const AVFrame* frame)
{
    // The clone is a separate AVFrame with references of its own, so it is freed independently of
    // the source.
    FramePointer shared(av_frame_clone(frame));
    if (!shared)
        throw std::bad_alloc();
    return shared;
}

} // namespace

// The buffer is tested before cloning, so that an empty frame is reported as an invalid argument
// and not as a failed allocation.
boost::intrusive_ptr<MediaDataVideo> MediaDataVideo::Create(const MediaFrame& frame, avTime duration)
{
    // A frame that holds nothing cannot be shared: Adopt refuses the null.
    return Adopt(frame.m_frame->buf[0] ? ShareFrame(frame.m_frame).release() : nullptr, frame.GetTime(), duration);
}

boost::intrusive_ptr<MediaDataVideo> MediaDataVideo::CreateFromPlanes(AVPixelFormat format, int width, int height,
                                                                      int sampleAspectNum, int sampleAspectDen,
                                                                      const std::uint8_t* const planes[4],
                                                                      const int strides[4], avTime time,
                                                                      avTime duration)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    // Frames of hardware formats carry handles to surfaces, not planes that could be copied row by
    // row.
    if (!descriptor || (descriptor->flags & AV_PIX_FMT_FLAG_HWACCEL))
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Not a pixel format in memory")));
    if (width < 1 || height < 1)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A picture needs a size of at least 1x1")));

    FramePointer frame(av_frame_alloc());
    if (!frame)
        throw std::bad_alloc();
    // The format and size must be set before av_frame_get_buffer, which works out the planes and
    // their strides from them.
    frame->format = format;
    frame->width = width;
    frame->height = height;
    frame->sample_aspect_ratio = AVRational{sampleAspectNum, sampleAspectDen};
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        throw std::bad_alloc();
    // The new frame's strides may be padded for alignment and differ from the caller's, so both
    // sets are passed.
    av_image_copy(frame->data, frame->linesize, const_cast<const std::uint8_t**>(planes), strides, format, width,
                  height);
    return new MediaDataVideo(frame.release(), time, duration);
}

boost::intrusive_ptr<MediaDataVideo> MediaDataVideo::Adopt(AVFrame* frame, avTime time, avTime duration)
{
    // Ownership is taken before the checks, so that the throw below frees a rejected frame.
    FramePointer owned(frame);
    if (!owned || owned->width < 1 || owned->height < 1 || !owned->buf[0])
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("The frame holds no picture")));
    return new MediaDataVideo(owned.release(), time, duration);
}

MediaDataVideo::MediaDataVideo(AVFrame* frame, avTime time, avTime duration)
    : m_frame(frame), m_time(time), m_duration(duration)
{
}

MediaDataVideo::~MediaDataVideo()
{
    // Drops this object's references only; the buffers live on while a clone still holds them.
    av_frame_free(&m_frame);
}

unsigned int MediaDataVideo::GetWidth() const
{
    return static_cast<unsigned int>(m_frame->width);
}

unsigned int MediaDataVideo::GetHeight() const
{
    return static_cast<unsigned int>(m_frame->height);
}

int MediaDataVideo::GetSampleAspectNum() const
{
    return m_frame->sample_aspect_ratio.num;
}

int MediaDataVideo::GetSampleAspectDen() const
{
    return m_frame->sample_aspect_ratio.den;
}

AVPixelFormat MediaDataVideo::GetPixelFormat() const
{
    return static_cast<AVPixelFormat>(m_frame->format);
}

// The flags are ignored. The copy has its own AVFrame, so either object may go first.
boost::intrusive_ptr<IDataVideo> MediaDataVideo::Clone(int) const
{
    return new MediaDataVideo(ShareFrame(m_frame).release(), m_time, m_duration);
}

} // namespace Proc
} // namespace Ordane
