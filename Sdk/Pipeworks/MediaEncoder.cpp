#include "Sdk/Pipeworks/MediaEncoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/buffersink.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {

namespace {

template <class T, class End>
std::vector<T> ListOf(const T* values, End end)
{
    std::vector<T> list;
    for (; values && !end(*values); ++values)
        list.push_back(*values);
    return list;
}

// The tag of FFmpeg's name; an empty or unknown name leaves it unspecified.
template <class Tag>
Tag TagOf(const std::string& name, Tag unspecified, int (*from)(const char*))
{
    const int tag = name.empty() ? -1 : from(name.c_str());
    return tag < 0 ? unspecified : static_cast<Tag>(tag);
}

// One tick per frame of the rate on whose grid the pictures' times fall, so that each picture keeps its own time; a
// grid of the average rate of a varying one would move pictures closer than a frame later one by one. Codecs of a
// few standard rates count their frames; MPEG-4 part 2 takes no finer tick than its 16 bits hold.
AVRational VideoTimeBase(const AVCodec& codec, AVRational rate, AVRational tickRate)
{
    if (tickRate.num > 0 && tickRate.den > 0 && !codec.supported_framerates)
        rate = tickRate;
    if (rate.num <= 0 || rate.den <= 0)
        return {1, 1000};
    AVRational timeBase = av_inv_q(rate);
    if (codec.id == AV_CODEC_ID_MPEG4 && timeBase.den > MediaEncoder::MPEG4_FINEST_TICKS)
        av_reduce(&timeBase.num, &timeBase.den, timeBase.num, timeBase.den, MediaEncoder::MPEG4_FINEST_TICKS);
    return timeBase;
}

// Encoders that declare no layouts but open, or write a layout that players read right, only for some (FFmpeg
// 5.1). libopus's mapping families take the Vorbis channel orders, but FFmpeg's 5 and 7 channel Opus streams come
// back with their channels swapped; libvorbis's 7 and 8 channel modes need more than the presets' bitrates. AAC's
// own configurations need no program config element, which many players ignore; FLAC's and WMA's formats define
// theirs. Any other encoder: anything.
std::vector<std::uint64_t> UndeclaredLayouts(const std::string& implementation)
{
    if (implementation == "libopus")
        return {AV_CH_LAYOUT_MONO, AV_CH_LAYOUT_STEREO,       AV_CH_LAYOUT_SURROUND,
                AV_CH_LAYOUT_QUAD, AV_CH_LAYOUT_5POINT1_BACK, AV_CH_LAYOUT_7POINT1};
    if (implementation == "libvorbis")
        return {AV_CH_LAYOUT_MONO, AV_CH_LAYOUT_STEREO,       AV_CH_LAYOUT_SURROUND,
                AV_CH_LAYOUT_QUAD, AV_CH_LAYOUT_5POINT0_BACK, AV_CH_LAYOUT_5POINT1_BACK};
    if (implementation == "aac")
        return {AV_CH_LAYOUT_MONO,         AV_CH_LAYOUT_STEREO,       AV_CH_LAYOUT_SURROUND, AV_CH_LAYOUT_4POINT0,
                AV_CH_LAYOUT_5POINT0_BACK, AV_CH_LAYOUT_5POINT1_BACK, AV_CH_LAYOUT_7POINT1};
    if (implementation == "flac")
        return {AV_CH_LAYOUT_MONO,    AV_CH_LAYOUT_STEREO,       AV_CH_LAYOUT_SURROUND, AV_CH_LAYOUT_QUAD,
                AV_CH_LAYOUT_2_2,     AV_CH_LAYOUT_5POINT0_BACK, AV_CH_LAYOUT_5POINT0,  AV_CH_LAYOUT_5POINT1_BACK,
                AV_CH_LAYOUT_5POINT1, AV_CH_LAYOUT_6POINT1,      AV_CH_LAYOUT_7POINT1};
    if (implementation == "wmav1" || implementation == "wmav2")
        return {AV_CH_LAYOUT_MONO, AV_CH_LAYOUT_STEREO};
    return {};
}

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

} // namespace

MediaEncoder::MediaEncoder(const std::string& codecId, const std::string& implementation)
    : m_codecId(codecId), m_codec(avcodec_find_encoder_by_name(implementation.c_str()))
{
    const AVCodecDescriptor* codec = m_codec ? avcodec_descriptor_get(m_codec->id) : nullptr;
    if (!codec || codecId != codec->name)
        ThrowTranscodingError(ENCODER_NOT_EXISTS, codecId,
                              "No encoder [" + implementation + "] of the codec [" + codecId + "] in this build");
}

MediaEncoder::~MediaEncoder()
{
    if (m_samples)
        av_audio_fifo_free(m_samples);
    avcodec_free_context(&m_context);
}

void MediaEncoder::Fail(const std::string& action, int error) const
{
    ThrowTranscodingError(error == AVERROR(ENOMEM) ? OUT_OF_MEMORY : TRANSCODING_EXCEPTION, m_codecId,
                          "Cannot " + action + " [" + m_codec->name + "] [" + FFmpegErrorText(error) + "]");
}

std::vector<std::string> MediaEncoder::GetPixelFormats() const
{
    std::vector<std::string> names;
    for (AVPixelFormat format : ListOf(m_codec->pix_fmts, [](AVPixelFormat f) { return f == AV_PIX_FMT_NONE; }))
        names.push_back(av_get_pix_fmt_name(format));
    return names;
}

int MediaEncoder::GetLeastSide() const
{
    return std::string(m_codec->name) == "libx265" ? 16 : 1;
}

std::vector<Core::Ratio> MediaEncoder::GetFrameRates() const
{
    std::vector<Core::Ratio> rates;
    for (AVRational rate : ListOf(m_codec->supported_framerates, [](AVRational r) { return r.num == 0; }))
        rates.push_back({rate.num, rate.den});
    return rates;
}

std::vector<std::string> MediaEncoder::GetSampleFormats() const
{
    std::vector<std::string> names;
    for (AVSampleFormat format :
         ListOf(m_codec->sample_fmts, [](AVSampleFormat f) { return f == AV_SAMPLE_FMT_NONE; }))
        names.push_back(av_get_sample_fmt_name(format));
    return names;
}

std::vector<int> MediaEncoder::GetSampleRates() const
{
    return ListOf(m_codec->supported_samplerates, [](int rate) { return rate == 0; });
}

std::vector<std::uint64_t> MediaEncoder::GetChannelLayouts() const
{
    if (!m_codec->ch_layouts)
        return UndeclaredLayouts(m_codec->name);
    std::vector<std::uint64_t> masks;
    for (const AVChannelLayout& layout :
         ListOf(m_codec->ch_layouts, [](const AVChannelLayout& l) { return l.nb_channels == 0; })) {
        if (layout.order == AV_CHANNEL_ORDER_NATIVE)
            masks.push_back(layout.u.mask);
    }
    return masks;
}

void MediaEncoder::Open(const FilterGraph& frames, const Settings& settings)
{
    m_context = avcodec_alloc_context3(m_codec);
    if (!m_context)
        throw std::bad_alloc();
    const AVFilterContext* sink = frames.m_sink;
    if (m_codec->type == AVMEDIA_TYPE_VIDEO) {
        m_context->width = av_buffersink_get_w(sink);
        m_context->height = av_buffersink_get_h(sink);
        m_context->pix_fmt = static_cast<AVPixelFormat>(av_buffersink_get_format(sink));
        m_context->sample_aspect_ratio = av_buffersink_get_sample_aspect_ratio(sink);
        const AVRational rate = av_buffersink_get_frame_rate(sink);
        m_context->framerate = rate;
        const AVRational tickRate{static_cast<int>(settings.tickRate.numerator),
                                  static_cast<int>(settings.tickRate.denominator)};
        m_context->time_base = VideoTimeBase(*m_codec, rate, tickRate);
        // Encoders write these into the stream's headers, muxers into the container's.
        const ColourDescription& colour = frames.GetColour();
        m_context->color_primaries = TagOf(colour.primaries, AVCOL_PRI_UNSPECIFIED, &av_color_primaries_from_name);
        m_context->color_trc = TagOf(colour.transfer, AVCOL_TRC_UNSPECIFIED, &av_color_transfer_from_name);
        m_context->colorspace = TagOf(colour.matrix, AVCOL_SPC_UNSPECIFIED, &av_color_space_from_name);
        m_context->color_range = TagOf(colour.range, AVCOL_RANGE_UNSPECIFIED, &av_color_range_from_name);
    } else {
        m_context->sample_fmt = static_cast<AVSampleFormat>(av_buffersink_get_format(sink));
        m_context->sample_rate = av_buffersink_get_sample_rate(sink);
        const int error = av_buffersink_get_ch_layout(sink, &m_context->ch_layout);
        if (error < 0)
            Fail("set the channels of the encoder", error);
        m_context->time_base = AVRational{1, m_context->sample_rate};
    }
    if (settings.bitrate > 0) {
        m_context->bit_rate = settings.bitrate;
        // The rate control of FFmpeg's own encoders (the MPEG family's) strays from the bitrate by its tolerance,
        // whose default (4 Mbit) adds up to half a megabyte to a file, a short one's size over; a quarter second of
        // the bitrate holds it.
        if (std::strcmp(m_codec->name, avcodec_get_name(m_codec->id)) == 0)
            m_context->bit_rate_tolerance = static_cast<int>(std::min<long long>(settings.bitrate / 4, INT_MAX));
    }
    m_context->thread_count = settings.threads;
    m_context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (settings.globalHeader)
        m_context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int error = avcodec_open2(m_context, m_codec, nullptr);
    if (error < 0)
        Fail("open the encoder", error);
    if (m_codec->type == AVMEDIA_TYPE_AUDIO) {
        m_samples = av_audio_fifo_alloc(m_context->sample_fmt, m_context->ch_layout.nb_channels,
                                        std::max(1, FrameSize()));
        if (!m_samples)
            throw std::bad_alloc();
    }
}

int MediaEncoder::FrameSize() const
{
    return m_codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE ? 0 : m_context->frame_size;
}

AVFrame* MediaEncoder::NewAudioFrame(int samples) const
{
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!frame)
        throw std::bad_alloc();
    frame->format = m_context->sample_fmt;
    frame->sample_rate = m_context->sample_rate;
    frame->nb_samples = samples;
    int error = av_channel_layout_copy(&frame->ch_layout, &m_context->ch_layout);
    if (error >= 0)
        error = av_frame_get_buffer(frame.get(), 0);
    if (error < 0)
        Fail("make a frame for the encoder", error);
    return frame.release();
}

void MediaEncoder::QueueSilence(int samples)
{
    const std::unique_ptr<AVFrame, FrameDeleter> silence(NewAudioFrame(samples));
    av_samples_set_silence(silence->extended_data, 0, samples, m_context->ch_layout.nb_channels,
                           m_context->sample_fmt);
    const int error = av_audio_fifo_write(m_samples, reinterpret_cast<void**>(silence->extended_data), samples);
    if (error < 0)
        Fail("queue silence for the encoder", error);
}

void MediaEncoder::Send(const AVFrame* frame)
{
    const int error = avcodec_send_frame(m_context, frame);
    if (error < 0)
        Fail("hand a frame to the encoder", error);
}

void MediaEncoder::SendFrame(MediaFrame& frame)
{
    AVFrame* raw = frame.m_frame;
    const long long time = frame.GetTime();
    long long pts = time == avTimeNone ? kNoTime : av_rescale_q(time, AV_TIME_BASE_Q, m_context->time_base);
    if (m_codec->type == AVMEDIA_TYPE_AUDIO) {
        // Sound whose first packets were damaged is led in by silence, as a hole is filled, so that a file that
        // keeps no times (MP3) stays in step; a lead-in too short or too long for that keeps the sound's own start.
        const bool first = m_nextSample == kNoTime;
        if (first)
            m_nextSample = pts == kNoTime ? 0 : std::min(pts, 0LL);
        if (pts != kNoTime) {
            // A join member whose sound ends before its picture leaves a hole, which stays one in the output.
            const long long hole = pts - m_nextSample - av_audio_fifo_size(m_samples);
            const long long longest = static_cast<long long>(kMaxSilenceSeconds) * m_context->sample_rate;
            if (hole > std::max(FrameSize(), raw->nb_samples) && hole <= longest)
                QueueSilence(static_cast<int>(hole));
            else if (first)
                m_nextSample = pts;
        }
        const int error = av_audio_fifo_write(m_samples, reinterpret_cast<void**>(raw->extended_data), raw->nb_samples);
        av_frame_unref(raw);
        if (error < 0)
            Fail("queue a frame for the encoder", error);
        return;
    }
    if (m_lastPts != kNoTime && (pts == kNoTime || pts <= m_lastPts))
        pts = m_lastPts + 1;
    raw->pts = m_lastPts = pts == kNoTime ? 0 : pts;
    // The encoder picks the picture types itself.
    raw->pict_type = AV_PICTURE_TYPE_NONE;
    Send(raw);
    av_frame_unref(raw);
}

bool MediaEncoder::SendQueued()
{
    const int queued = m_samples ? av_audio_fifo_size(m_samples) : 0;
    const int size = FrameSize() > 0 ? FrameSize() : queued;
    if (queued > 0 && (queued >= size || m_ending)) {
        // Only the last frame may be short.
        const int samples = std::min(queued, size);
        const std::unique_ptr<AVFrame, FrameDeleter> frame(NewAudioFrame(samples));
        const int error = av_audio_fifo_read(m_samples, reinterpret_cast<void**>(frame->extended_data), samples);
        if (error < 0)
            Fail("take the queued samples for the encoder", error);
        frame->pts = m_nextSample;
        m_nextSample += samples;
        Send(frame.get());
        return true;
    }
    if (!m_ending || m_ended)
        return false;
    m_ended = true;
    const int error = avcodec_send_frame(m_context, nullptr);
    if (error < 0 && error != AVERROR_EOF)
        Fail("end the stream of the encoder", error);
    return true;
}

void MediaEncoder::SendEnd()
{
    m_ending = true;
}

bool MediaEncoder::ReceivePacket(MediaPacket& packet)
{
    av_packet_unref(packet.m_packet);
    while (true) {
        const int error = avcodec_receive_packet(m_context, packet.m_packet);
        if (error >= 0)
            return true;
        if (error == AVERROR_EOF)
            return false;
        if (error != AVERROR(EAGAIN))
            Fail("take a packet from the encoder", error);
        if (!SendQueued())
            return false;
    }
}

} // namespace Proc
} // namespace Ordane
