/*
 * Runs one stream's frames through a configured libavfilter graph, from its buffer source to its
 * buffer sink. Sending notes the first and last frame times, and ending the stream uses them to
 * choose the end time. After each send, and again after the end, frames are received until none
 * comes. The getters read the format agreed at the sink, so they need a configured graph.
 */
#include "Sdk/Pipeworks/FilterGraph.h"

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"

namespace Ordane {
namespace Proc {

FilterGraph::~FilterGraph()
{
    // Frees the source and sink contexts too, and does nothing while the graph is still null.
    avfilter_graph_free(&m_graph);
}

void FilterGraph::Fail(const std::string& action, int error)
{
    ThrowMediaError("Cannot " + action + " [" + FFmpegErrorText(error) + "]");
}

bool FilterGraph::Takes(const MediaFrame& frame) const
{
    const AVFrame* raw = frame.m_frame;
    // The link out of the source holds the properties that the chain was configured with.
    const AVFilterLink* source = m_source->outputs[0];
    if (source->type == AVMEDIA_TYPE_VIDEO)
        return raw->width == source->w && raw->height == source->h && raw->format == source->format;
    // The buffer source gives samples that name no speaker positions the ones it was built for.
    const bool sameLayout = raw->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC
                                ? raw->ch_layout.nb_channels == source->ch_layout.nb_channels
                                : av_channel_layout_compare(&raw->ch_layout, &source->ch_layout) == 0;
    return sameLayout && raw->sample_rate == source->sample_rate && raw->format == source->format;
}

void FilterGraph::SendFrame(MediaFrame& frame)
{
    // The sources count in microseconds, the unit of frame times.
    frame.m_frame->pts = frame.GetTime() == avTimeNone ? AV_NOPTS_VALUE : frame.GetTime();
    // A frame without a time leaves both marks as they were.
    if (frame.GetTime() != avTimeNone) {
        if (m_firstTime == avTimeNone)
            m_firstTime = frame.GetTime();
        m_lastTime = frame.GetTime();
    }
    const int error = av_buffersrc_add_frame_flags(m_source, frame.m_frame, 0);
    if (error < 0)
        Fail("filter a frame", error);
}

void FilterGraph::SendEnd()
{
    // Without a time the chain ends where its last frame starts.
    const bool extended = m_leastSpan > 0 && m_firstTime != avTimeNone && m_firstTime + m_leastSpan > m_lastTime;
    // With a least span of 40000 (25 fps), a lone picture at 0 ends at 40000; a clip whose last
    // frame starts at 80000 takes the plain end.
    const int error = extended ? av_buffersrc_close(m_source, m_firstTime + m_leastSpan, 0)
                               : av_buffersrc_add_frame_flags(m_source, nullptr, 0);
    // End of file here means the chain has already ended, so it is no failure.
    if (error < 0 && error != AVERROR_EOF)
        Fail("end the filter chain", error);
}

bool FilterGraph::ReceiveFrame(MediaFrame& frame)
{
    // The sink overwrites the frame without releasing what it held, which would leak.
    av_frame_unref(frame.m_frame);
    const int error = av_buffersink_get_frame(m_sink, frame.m_frame);
    if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
        return false;
    if (error < 0)
        Fail("take a filtered frame", error);
    const long long pts = frame.m_frame->pts;
    // At a sink time base of 1/25, a pts of 3 becomes 120000 microseconds.
    frame.m_time = pts == AV_NOPTS_VALUE ? avTimeNone
                                         : av_rescale_q(pts, av_buffersink_get_time_base(m_sink), AV_TIME_BASE_Q);
    return true;
}

int FilterGraph::GetWidth() const
{
    return av_buffersink_get_w(m_sink);
}

int FilterGraph::GetHeight() const
{
    return av_buffersink_get_h(m_sink);
}

std::string FilterGraph::GetPixelFormat() const
{
    const char* name = av_get_pix_fmt_name(static_cast<AVPixelFormat>(av_buffersink_get_format(m_sink)));
    return name ? name : "";
}

Core::Ratio FilterGraph::GetFrameRate() const
{
    const AVRational rate = av_buffersink_get_frame_rate(m_sink);
    // FFmpeg may mark an unknown rate as 1/0, so every unusable value becomes 0/1.
    return rate.num > 0 && rate.den > 0 ? Core::Ratio{rate.num, rate.den} : Core::Ratio{0, 1};
}

Core::Ratio FilterGraph::GetPixelAspect() const
{
    const AVRational aspect = av_buffersink_get_sample_aspect_ratio(m_sink);
    return aspect.num > 0 && aspect.den > 0 ? Core::Ratio{aspect.num, aspect.den} : Core::Ratio{0, 1};
}

int FilterGraph::GetSampleRate() const
{
    return av_buffersink_get_sample_rate(m_sink);
}

std::string FilterGraph::GetSampleFormat() const
{
    const char* name = av_get_sample_fmt_name(static_cast<AVSampleFormat>(av_buffersink_get_format(m_sink)));
    return name ? name : "";
}

std::uint64_t FilterGraph::GetChannelLayout() const
{
    AVChannelLayout layout = {};
    if (av_buffersink_get_ch_layout(m_sink, &layout) < 0)
        return 0;
    // Only the native order keeps a mask in this union; a custom order keeps a pointer there.
    const std::uint64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    // The copied layout may own a channel map, so it is released once the mask is read.
    av_channel_layout_uninit(&layout);
    return mask;
}

int FilterGraph::GetChannels() const
{
    return av_buffersink_get_channels(m_sink);
}

} // namespace Proc
} // namespace Ordane
