/*
 * Decodes subtitle packets with FFmpeg, clips each event to the kept interval and encodes it again
 * in the target codec. The constructor opens both codecs, the decoder first, because the encoder
 * takes over the styles header that opening the decoder produces. Convert then handles one packet
 * per call through the converter's one buffer, and sets the output packet's times itself, since
 * the encoder returns only bytes.
 */
#include "Sdk/Pipeworks/SubtitleConverter.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {

namespace {

// Room for one encoded subtitle event; text events are far smaller.
const int kMaxEventSize = 1 << 20;

AVCodecContext* AllocateContext(const AVCodec* codec)
{
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context)
        throw std::bad_alloc();
    return context;
}

} // namespace

SubtitleConverter::SubtitleConverter(const MediaInput& input, int streamIndex, const std::string& codecId,
                                     avTime start, avTime end)
    : m_codecId(codecId),
      m_sourceName(input.m_name),
      m_inputStart(input.m_context->start_time == AV_NOPTS_VALUE ? 0 : input.m_context->start_time),
      m_start(start),
      m_end(end),
      m_buffer(kMaxEventSize)
{
    const AVStream* stream = input.StreamAt(streamIndex);
    const char* sourceCodec = avcodec_get_name(stream->codecpar->codec_id);
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder)
        ThrowTranscodingError(DECODER_NOT_EXISTS, sourceCodec,
                              "No decoder of the subtitle codec [" + std::string(sourceCodec) + "] of the media file [" +
                                  m_sourceName + "] in this build");
    // The codec is asked for by its FFmpeg name, such as mov_text. A name FFmpeg does not know
    // gives a null descriptor and ends in the same error as a codec without an encoder.
    const AVCodecDescriptor* target = avcodec_descriptor_get_by_name(codecId.c_str());
    const AVCodec* encoder = target ? avcodec_find_encoder(target->id) : nullptr;
    if (!encoder)
        ThrowTranscodingError(ENCODER_NOT_EXISTS, codecId, "No encoder of the subtitle codec [" + codecId +
                                                               "] in this build");
    m_decoder = AllocateContext(decoder);
    int error = avcodec_parameters_to_context(m_decoder, stream->codecpar);
    if (error >= 0) {
        // The decoder needs the packets' tick to give the events a pts in microseconds. Without it
        // they would have none, and Convert would drop them.
        m_decoder->pkt_timebase = stream->time_base;
        error = avcodec_open2(m_decoder, decoder, nullptr);
    }
    if (error < 0)
        Fail("open the subtitle decoder", error);
    m_encoder = AllocateContext(encoder);
    m_encoder->time_base = AV_TIME_BASE_Q;
    // Text codecs share the styles header of the decoded events (the ASS header that SubRip decodes to).
    if (m_decoder->subtitle_header_size > 0) {
        // The spare zeroed byte keeps the header terminated as text. It comes from FFmpeg's
        // allocator because the encoder context owns it and frees it with itself.
        m_encoder->subtitle_header = static_cast<uint8_t*>(av_mallocz(m_decoder->subtitle_header_size + 1));
        if (!m_encoder->subtitle_header)
            throw std::bad_alloc();
        std::memcpy(m_encoder->subtitle_header, m_decoder->subtitle_header, m_decoder->subtitle_header_size);
        m_encoder->subtitle_header_size = m_decoder->subtitle_header_size;
    }
    error = avcodec_open2(m_encoder, encoder, nullptr);
    if (error < 0)
        Fail("open the subtitle encoder", error);
}

SubtitleConverter::~SubtitleConverter()
{
    avcodec_free_context(&m_encoder);
    avcodec_free_context(&m_decoder);
}

void SubtitleConverter::Fail(const std::string& action, int error) const
{
    ThrowTranscodingError(error == AVERROR(ENOMEM) ? OUT_OF_MEMORY : TRANSCODING_EXCEPTION, m_codecId,
                          "Cannot " + action + " for [" + m_codecId + "] from the media file [" + m_sourceName +
                              "] [" + FFmpegErrorText(error) + "]");
}

bool SubtitleConverter::Convert(const MediaPacket& source, MediaPacket& converted)
{
    AVSubtitle subtitle = {};
    int decoded = 0;
    const int error = avcodec_decode_subtitle2(m_decoder, &subtitle, &decoded, source.m_packet);
    if (error < 0)
        ThrowTranscodingError(SOURCE_FILE_IO_ERROR, avcodec_get_name(m_decoder->codec_id),
                              "Cannot decode the subtitles of the media file [" + m_sourceName + "] [" +
                                  FFmpegErrorText(error) + "]");
    if (!decoded)
        return false;
    // From here on every return and throw frees the rectangles that the decoder allocated; the
    // struct itself stays on the stack.
    std::unique_ptr<AVSubtitle, decltype(&avsubtitle_free)> owned(&subtitle, &avsubtitle_free);
    // An event without rectangles shows nothing, and one without a pts cannot be placed in the
    // interval.
    if (subtitle.num_rects == 0 || subtitle.pts == AV_NOPTS_VALUE)
        return false;
    // Display times are milliseconds after pts. With an input start of 0, a pts of 9000000 and
    // display times of 0 and 4000, the event shows from 9 s to 13 s. An interval that starts at 10
    // s cuts it to 10 s to 13 s, and it goes out with pts 0 and duration 3000000.
    avTime shown = subtitle.pts - m_inputStart + subtitle.start_display_time * 1000LL;
    avTime hidden = subtitle.pts - m_inputStart + subtitle.end_display_time * 1000LL;
    if (m_start != avTimeNone)
        shown = std::max(shown, m_start);
    if (m_end != avTimeNone)
        hidden = std::min(hidden, m_end);
    // Clipping an event outside the interval turns its ends round: one from 1 s to 2 s, with a
    // start of 10 s, gets shown 10 s and hidden 2 s.
    if (hidden <= shown)
        return false;
    const avTime origin = m_start == avTimeNone ? 0 : m_start;
    subtitle.pts = shown - origin;
    // The encoder refuses a start_display_time other than 0, so the offset has moved into pts.
    subtitle.start_display_time = 0;
    subtitle.end_display_time = static_cast<uint32_t>((hidden - shown) / 1000);

    const int size = avcodec_encode_subtitle(m_encoder, m_buffer.data(), kMaxEventSize, &subtitle);
    if (size < 0)
        Fail("encode subtitles", size);
    // av_new_packet overwrites the packet's fields without freeing what they held, so an earlier
    // event's data has to go first.
    av_packet_unref(converted.m_packet);
    const int allocated = av_new_packet(converted.m_packet, size);
    if (allocated < 0)
        Fail("encode subtitles", allocated);
    std::memcpy(converted.m_packet->data, m_buffer.data(), size);
    converted.m_packet->pts = converted.m_packet->dts = shown - origin;
    converted.m_packet->duration = hidden - shown;
    return true;
}

} // namespace Proc
} // namespace Ordane
