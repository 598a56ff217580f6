/*
 * Wraps one FFmpeg decoder context and turns a stream's packets into frames timed in microseconds
 * from the input's start. Packets enter through SendPacket and frames leave through ReceiveFrame;
 * errors on either side end in Skip, which records the damage and throws once it has lasted too
 * long. The two sides share the times of the last packet and the last decoded frame, by which Skip
 * measures a gap. Flush clears these times, so that a jump in position does not count as damage.
 */
#include "Sdk/Pipeworks/MediaDecoder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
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

// Frees the context when the constructor throws, since the destructor does not run for an object
// that was never completed.
struct ContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};

// "h:mm:ss.mmm", the hours not wrapped at a day.
std::string TimeText(avTime time)
{
    // Times are in microseconds: 2960000 becomes 2960 ms and prints as "0:00:02.960". A negative
    // time prints as zero.
    const avTime milliseconds = std::max<avTime>(time, 0) / 1000;
    char text[40];
    std::snprintf(text, sizeof text, "%" PRId64 ":%02d:%02d.%03d", milliseconds / 3600000,
                  static_cast<int>(milliseconds / 60000 % 60), static_cast<int>(milliseconds / 1000 % 60),
                  static_cast<int>(milliseconds % 1000));
    return text;
}

// The stretches as "0:00:02.960-0:00:03.400, 0:00:04.000".
std::string StretchesText(const std::vector<std::pair<avTime, avTime>>& stretches)
{
    std::string text;
    for (const auto& stretch : stretches) {
        // A stretch of one packet has equal ends and prints as a single time.
        text += (text.empty() ? "" : ", ") + TimeText(stretch.first);
        if (stretch.second != stretch.first)
            text += "-" + TimeText(stretch.second);
    }
    return text;
}

} // namespace

MediaDecoder::MediaDecoder(const MediaInput& input, int streamIndex, int threads, const std::string& implementation)
    : m_streamIndex(streamIndex),
      m_start(input.m_context->start_time == AV_NOPTS_VALUE ? 0 : input.m_context->start_time),
      m_frameRate(input.GetStreamParameters(streamIndex).frameRate)
{
    const AVCodecParameters* parameters = input.StreamAt(streamIndex)->codecpar;
    const AVCodec* codec = implementation.empty() ? avcodec_find_decoder(parameters->codec_id)
                                                  : avcodec_find_decoder_by_name(implementation.c_str());
    // An implementation found by name may belong to another codec, so its id is checked against
    // the stream's too.
    if (!codec || codec->id != parameters->codec_id)
        ThrowMediaError("No decoder [" + implementation + "] for the codec [" +
                        std::string(avcodec_get_name(parameters->codec_id)) + "] of the media file [" + input.m_name +
                        "]");
    std::unique_ptr<AVCodecContext, ContextDeleter> context(avcodec_alloc_context3(codec));
    if (!context)
        throw std::bad_alloc();
    // Fail and Skip read the codec from m_context, so it is set while the local pointer still owns
    // the context; ownership passes at the release below, after the last step that can throw.
    m_context = context.get();
    int error = avcodec_parameters_to_context(m_context, parameters);
    if (error >= 0) {
        // SendPacket and ReceiveFrame convert times from this time base, so it has to be set for
        // both.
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
    // The stream may end while the decoder still holds its first picture, so it is drained before
    // giving up.
    decoder.SendEnd();
    return decoder.ReceiveFrame(frame);
}

MediaDecoder::~MediaDecoder()
{
    // The codec's name is read from the context, so this comes before the context is freed.
    LOG_IF(WARNING, m_skipped > 0) << "Skipped " << m_skipped << " damaged packet(s) of the stream [" << m_streamIndex
                                   << "] [" << avcodec_get_name(m_context->codec_id) << "] at "
                                   << StretchesText(m_damaged) << ": " << m_reason;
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
    // A lack of memory says nothing about the data, so it is not counted as damage.
    if (error == AVERROR(ENOMEM))
        throw std::bad_alloc();
    const avTime time = m_lastPacket == avTimeNone ? 0 : m_lastPacket;
    // Packets come in decoding order, so a later one can have an earlier time; the maximum keeps
    // the stretch's end from moving back.
    if (m_inDamage && !m_damaged.empty())
        m_damaged.back().second = std::max(m_damaged.back().second, time);
    else
        m_damaged.emplace_back(time, time);
    m_inDamage = true;
    if (m_skipped++ == 0)
        m_reason = FFmpegErrorText(error);
    // With the last frame at 2000000, a failure at 7000000 is still skipped, as the gap equals the
    // limit; one at 7040000 throws. With no time known yet the gap is zero.
    const avTime since = m_lastDecoded == avTimeNone ? time : m_lastDecoded;
    if (time - since > MAX_DAMAGED_STRETCH)
        ThrowMediaError("The media file is damaged at " + TimeText(since) + ": nothing of the stream [" +
                        std::to_string(m_streamIndex) + "] [" + avcodec_get_name(m_context->codec_id) +
                        "] decodes from there to " + TimeText(time) + " (cannot " + action + ": " +
                        FFmpegErrorText(error) + ")");
}

bool MediaDecoder::SendPacket(const MediaPacket& packet)
{
    const int error = avcodec_send_packet(m_context, packet.m_packet);
    // The packet was not taken, so no time is recorded and the caller can send the same one again
    // after receiving a frame.
    if (error == AVERROR(EAGAIN))
        return false;
    const long long time = packet.m_packet->pts != AV_NOPTS_VALUE ? packet.m_packet->pts : packet.m_packet->dts;
    if (time != AV_NOPTS_VALUE) {
        m_lastPacket = av_rescale_q(time, m_context->pkt_timebase, AV_TIME_BASE_Q) - m_start;
        if (m_lastDecoded == avTimeNone)
            m_lastDecoded = m_lastPacket;
    }
    // Any refusal but a lack of memory is taken for damage: decoders answer damage with many errors.
    if (error < 0)
        Skip("decode a packet", error);
    else
        m_failuresInARow = 0;
    return true;
}

void MediaDecoder::SendEnd()
{
    const int error = avcodec_send_packet(m_context, nullptr);
    // End of file here means that the end was already signalled, which does no harm.
    if (error < 0 && error != AVERROR_EOF)
        Fail("end the stream", error);
}

bool MediaDecoder::ReceiveFrame(MediaFrame& frame)
{
    int error = avcodec_receive_frame(m_context, m_received);
    // Decoders that work on threads tell of a damaged packet here.
    for (; error < 0 && error != AVERROR(EAGAIN) && error != AVERROR_EOF;
         error = avcodec_receive_frame(m_context, m_received)) {
        // The time of the last packet stands still in this loop, so the limit in Skip might never
        // be reached; the 65th failure in a row throws instead.
        if (++m_failuresInARow > kMaxFailuresInARow)
            Fail("decode a frame", error);
        Skip("decode a frame", error);
    }
    if (error < 0)
        return false;
    // Moving a reference overwrites the target without freeing it, so the old buffers are released
    // first, and only once a new frame is there.
    av_frame_unref(frame.m_frame);
    av_frame_move_ref(frame.m_frame, m_received);
    const AVFrame* decoded = frame.m_frame;
    const long long time = decoded->best_effort_timestamp;
    // A timestamp of 180000 in ticks of 1/90000 s is 2000000; with a start of 1400000 the frame's
    // time is 600000. Without a timestamp the frame follows the previous one's end, or starts at
    // 0.
    frame.m_time = time != AV_NOPTS_VALUE ? av_rescale_q(time, m_context->pkt_timebase, AV_TIME_BASE_Q) - m_start
                   : m_next != avTimeNone ? m_next
                                          : 0;
    // The frame's own duration comes first, then its sample count (1024 at 48000 Hz give 21333),
    // then the stream's rate (30000/1001 gives 33367). If none is known, the length stays 0 and a
    // following frame without a timestamp gets the same time.
    avTime length = 0;
    if (decoded->pkt_duration > 0)
        length = av_rescale_q(decoded->pkt_duration, m_context->pkt_timebase, AV_TIME_BASE_Q);
    else if (decoded->sample_rate > 0)
        length = av_rescale(decoded->nb_samples, AV_TIME_BASE, decoded->sample_rate);
    else if (m_frameRate.numerator > 0)
        length = av_rescale(AV_TIME_BASE, m_frameRate.denominator, m_frameRate.numerator);
    m_next = frame.m_time + length;
    m_lastDecoded = frame.m_time;
    // The next failure opens a new stretch instead of extending the last one.
    m_inDamage = false;
    m_failuresInARow = 0;
    return true;
}

void MediaDecoder::Flush()
{
    // The skipped count and the recorded stretches survive a flush, so the destructor's warning
    // covers the decoder's whole life.
    avcodec_flush_buffers(m_context);
    m_next = avTimeNone;
    // Damage is counted from where reading goes on.
    m_lastPacket = m_lastDecoded = avTimeNone;
    m_inDamage = false;
}

} // namespace Proc
} // namespace Ordane
