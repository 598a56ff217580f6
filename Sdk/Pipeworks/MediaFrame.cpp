/*
 * Wraps one AVFrame, which lives as long as the object, and reads its sizes and format back. The
 * accessors use the pointer unchecked, because the constructor throws rather than leave it null.
 */
#include "Sdk/Pipeworks/MediaFrame.h"

#include <new>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

MediaFrame::MediaFrame() : m_frame(av_frame_alloc())
{
    if (!m_frame)
        throw std::bad_alloc();
}

MediaFrame::~MediaFrame()
{
    av_frame_free(&m_frame);
}

int MediaFrame::GetWidth() const
{
    return m_frame->width;
}

int MediaFrame::GetHeight() const
{
    return m_frame->height;
}

int MediaFrame::GetSamples() const
{
    return m_frame->nb_samples;
}

void MediaFrame::Describe(MediaStreamParameters& parameters) const
{
    // The width tells a picture from samples, and each branch leaves the other kind's fields as
    // the caller had them. A format FFmpeg cannot name gives an empty string; a channel order
    // other than native gives the mask 0.
    if (m_frame->width > 0) {
        parameters.width = m_frame->width;
        parameters.height = m_frame->height;
        const char* format = av_get_pix_fmt_name(static_cast<AVPixelFormat>(m_frame->format));
        parameters.pixelFormat = format ? format : "";
        return;
    }
    parameters.sampleRate = m_frame->sample_rate;
    const char* format = av_get_sample_fmt_name(static_cast<AVSampleFormat>(m_frame->format));
    parameters.sampleFormat = format ? format : "";
    parameters.channels = m_frame->ch_layout.nb_channels;
    parameters.channelLayout = m_frame->ch_layout.order == AV_CHANNEL_ORDER_NATIVE ? m_frame->ch_layout.u.mask : 0;
}

} // namespace Proc
} // namespace Ordane
