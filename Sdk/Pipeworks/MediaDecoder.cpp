#include "Sdk/Pipeworks/MediaDecoder.h"

#include <memory>
#include <new>

#include <glog/logging.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

namespace {

struct ContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};

} // namespace

MediaDecoder::MediaDecoder(const MediaInput& input, int streamIndex, int threads, const std::string& implementation)
    : m_streamIndex(streamIndex),
      m_start(input.m_context->start_time == AV_NOPTS_VALUE ? 0 : input.m_context->start_time),
      m_frameRate(input.GetStreamParameters(streamIndex).frameRate)
{
    const AVCodecParameters* parameters = input.StreamAt(streamIndex)->codecpar;
    const AVCodec* codec = implementation.empty() ? avcodec_find_decoder(parameters->codec_id)
                                                  : avcodec_find_decoder_by_name(implementation.c_str());
    if (!codec || codec->id != parameters->codec_id)
        ThrowMediaError("No decoder [" + implementation + "] for the codec [" +
                        std::string(avcodec_get_name(parameters->codec_id)) + "] of the media file [" + input.m_name +
                        "]");
    std::unique_ptr<AVCodecContext, ContextDeleter> context(avcodec_alloc_context3(codec));
    if (!context)
        throw std::bad_alloc();
    m_context = context.get();
    int error = avcodec_parameters_to_context(m_context, parameters);
    if (error >= 0) {
        m_context->pkt_timebase = input.StreamAt(streamIndex)->time_base;
        m_context->thread_count = threads;
        error = avcodec_open2(m_context, codec, nullptr);
    }
    if (error < 0)
        Fail("open the decoder", error);  // the context is freed on the way out
    m_received = av_frame_alloc();
    if (!m_received)
        throw std::bad_alloc();
    context.release();
}

bool MediaDecoder::DecodeFirstFrame(MediaInput& input, int streamIndex, MediaFrame& frame)
{
    // One thread gives the first picture out as soon as it is decoded.
    MediaDecoder decoder(input, streamIndex, 1);
    MediaPacket packet;
    while (input.ReadPacket(packet)) {
        if (packet.GetStreamIndex() != streamIndex)
            continue;
        // A packet that the decoder refuses for now waits behind a picture that is ready.
        decoder.SendPacket(packet);
        if (decoder.ReceiveFrame(frame))
            return true;
    }
    decoder.SendEnd();
    return decoder.ReceiveFrame(frame);
}

MediaDecoder::~MediaDecoder()
{
    av_frame_free(&m_received);
    avcodec_free_context(&m_context);
}

void MediaDecoder::Describe(MediaStreamParameters& parameters) const
{
    // A video decoder's format is only known for sure from its first picture (a hardware one may name its device's).
    if (m_context->codec_type == AVMEDIA_TYPE_AUDIO && m_context->sample_fmt != AV_SAMPLE_FMT_NONE)
        parameters.sampleFormat = av_get_sample_fmt_name(m_context->sample_fmt);
}

void MediaDecoder::Fail(const std::string& action, int error) const
{
    ThrowMediaError("Cannot " + action + " of the codec [" + avcodec_get_name(m_context->codec_id) + "] [" +
                    FFmpegErrorText(error) + "]");
}

void MediaDecoder::Skip(const std::string& action, int error)
{
    ++m_skipped;
    if (m_skipped > kToleratedSkips && 2 * m_skipped > m_packets)
        Fail(action + " (" + std::to_string(m_skipped) + " of " + std::to_string(m_packets) + " packets damaged)",
             error);
    LOG_IF(WARNING, m_skipped == 1) << "Skipping damaged packets of the stream [" << m_streamIndex << "] ["
                                    << avcodec_get_name(m_context->codec_id) << "]: " << FFmpegErrorText(error);
}

bool MediaDecoder::SendPacket(const MediaPacket& packet)
{
    const int error = avcodec_send_packet(m_context, packet.m_packet);
    if (error == AVERROR(EAGAIN))
        return false;
    ++m_packets;
    if (error == AVERROR_INVALIDDATA)
        Skip("decode a packet", error);
    else if (error < 0)
        Fail("decode a packet", error);
    return true;
}

void MediaDecoder::SendEnd()
{
    const int error = avcodec_send_packet(m_context, nullptr);
    if (error < 0 && error != AVERROR_EOF)
        Fail("end the stream", error);
}

bool MediaDecoder::ReceiveFrame(MediaFrame& frame)
{
    int error = avcodec_receive_frame(m_context, m_received);
    // Decoders that work on threads tell of a damaged packet here.
    for (; error == AVERROR_INVALIDDATA; error = avcodec_receive_frame(m_context, m_received))
        Skip("decode a frame", error);
    if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
        return false;
    if (error < 0)
        Fail("decode a frame", error);
    av_frame_unref(frame.m_frame);
    av_frame_move_ref(frame.m_frame, m_received);
    const AVFrame* decoded = frame.m_frame;
    const long long time = decoded->best_effort_timestamp;
    frame.m_time = time != AV_NOPTS_VALUE ? av_rescale_q(time, m_context->pkt_timebase, AV_TIME_BASE_Q) - m_start
                   : m_next != avTimeNone ? m_next
                                          : 0;
    avTime length = 0;
    if (decoded->pkt_duration > 0)
        length = av_rescale_q(decoded->pkt_duration, m_context->pkt_timebase, AV_TIME_BASE_Q);
    else if (decoded->sample_rate > 0)
        length = av_rescale(decoded->nb_samples, AV_TIME_BASE, decoded->sample_rate);
    else if (m_frameRate.numerator > 0)
        length = av_rescale(AV_TIME_BASE, m_frameRate.denominator, m_frameRate.numerator);
    m_next = frame.m_time + length;
    return true;
}

void MediaDecoder::Flush()
{
    avcodec_flush_buffers(m_context);
    m_next = avTimeNone;
}

} // namespace Proc
} // namespace Ordane
