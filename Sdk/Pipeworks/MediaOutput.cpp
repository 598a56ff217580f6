/*
 * Writes a media file through a libavformat muxer from encoded, copied and converted streams. The
 * constructor picks the muxer; streams, metadata, covers and attachments are added next, then Open
 * writes the header, WritePacket takes the packets and Finish completes the file. Each added
 * stream gets an entry in m_sources at its own index, holding the time base its packets arrive in
 * and, for a copied stream, the cut. Those entries must stay in step with the muxer's streams,
 * because WritePacket looks them up by stream index.
 */
#include "Sdk/Pipeworks/MediaOutput.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
}

#include "Sdk/Pipeworks/MasteringMetadata.h"
#include "Sdk/Pipeworks/MediaEncoder.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/SubtitleConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {

namespace {

// Muxers that refuse a second audio or video stream at the header.
const char* const kOneStreamMuxers[] = {"ac3", "aiff", "au", "caf", "eac3", "flac", "gif", "mp3", "wav"};
// Container tags that describe the file they are read from, not its media: the muxer writes its own.
const char* const kFileTags[] = {"encoder", "major_brand", "minor_version", "compatible_brands"};
// Muxers that store a cover picture as a stream of one picture, and the one that stores it as a file attachment.
const char* const kPictureStreamMuxers[] = {"flac", "ipod", "mp3", "mp4"};
// Compared with the muxer's exact name, so WebM, whose muxer has a name of its own, does not
// match.
const char kAttachmentMuxer[] = "matroska";

// The cover picture formats that every one of those containers takes, and their attachment's type and name.
struct CoverFormat {
    AVCodecID codec;
    const char* mimeType;
    const char* fileName;
};
const CoverFormat kCoverFormats[] = {{AV_CODEC_ID_MJPEG, "image/jpeg", "cover.jpg"},
                                     {AV_CODEC_ID_PNG, "image/png", "cover.png"}};

// The reverse of a rescale to microseconds: 2000000 in a time base of 1/90000 gives 180000.
long long ToTimeBase(avTime time, AVRational timeBase)
{
    return av_rescale_q(time, AV_TIME_BASE_Q, timeBase);
}

// The array's length is deduced from the argument, so a list can grow without a count to keep up.
// Muxer names are compared exactly, tag keys without regard to case.
template <std::size_t N>
bool Lists(const char* const (&names)[N], const char* name, bool ignoringCase = false)
{
    return std::any_of(std::begin(names), std::end(names), [name, ignoringCase](const char* listed) {
        return (ignoringCase ? av_strcasecmp(listed, name) : std::strcmp(listed, name)) == 0;
    });
}

// Null means that the stream is no cover, has an empty picture or holds it in a format outside
// kCoverFormats; AddCoverPictures passes over all three. The pointer leads into the static table
// and needs no release.
const CoverFormat* CoverFormatOf(const AVStream& stream)
{
    if (!(stream.disposition & AV_DISPOSITION_ATTACHED_PIC) || stream.attached_pic.size <= 0)
        return nullptr;
    const auto found = std::find_if(std::begin(kCoverFormats), std::end(kCoverFormats),
                                    [&stream](const CoverFormat& format) {
                                        return format.codec == stream.codecpar->codec_id;
                                    });
    return found == std::end(kCoverFormats) ? nullptr : found;
}

void AddSideData(AVStream& stream, AVPacketSideDataType type, const void* data, std::size_t size)
{
    // The buffer belongs to the stream and is freed with it; here it is just filled.
    uint8_t* copy = av_stream_new_side_data(&stream, type, size);
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, data, size);
}

void SetTagUnlessThere(AVStream& stream, const char* key, const char* value)
{
    av_dict_set(&stream.metadata, key, value, AV_DICT_DONT_OVERWRITE);
}

} // namespace

MediaOutput::MediaOutput(const std::string& path, const std::string& container, Interrupt interrupt,
                         const std::string& name)
    : m_path(path), m_name(name.empty() ? path : name), m_interrupt(std::move(interrupt))
{
    // The container name alone chooses the muxer, whatever extension the path has. No file is
    // created yet; Open does that.
    const int error = avformat_alloc_output_context2(&m_context, nullptr, container.c_str(), path.c_str());
    if (error < 0 || !m_context)
        ThrowTranscodingError(error == AVERROR(ENOMEM) ? OUT_OF_MEMORY : TRANSCODING_EXCEPTION, "",
                              "Cannot write the container [" + container + "] of the file [" + m_name + "] [" +
                                  FFmpegErrorText(error) + "]");
    // Kept in the context for the muxer's own input and output, and passed by Open to the byte
    // stream as well.
    m_context->interrupt_callback.callback = &MediaOutput::OnInterrupt;
    m_context->interrupt_callback.opaque = this;
}

MediaOutput::~MediaOutput()
{
    // A muxer with AVFMT_NOFILE does its own output, so the byte stream is closed just for the
    // others. After Finish the pointer is already null and closing it again does nothing.
    if (m_context && !(m_context->oformat->flags & AVFMT_NOFILE))
        avio_closep(&m_context->pb);
    avformat_free_context(m_context);
}

int MediaOutput::OnInterrupt(void* output)
{
    const Interrupt& interrupt = static_cast<const MediaOutput*>(output)->m_interrupt;
    return interrupt && interrupt() ? 1 : 0;
}

// Chooses the error code a caller sees: lack of memory first, then trouble with the file itself,
// then everything else as a general transcoding failure.
void MediaOutput::Fail(const std::string& action, int error, bool creating) const
{
    // A failed write of the file, rather than a muxer's refusal, leaves its error on the byte stream.
    const bool written = m_context->pb && m_context->pb->error < 0;
    // Creating is passed in by Open because a file that could not be created has no byte stream
    // that could hold the error.
    const TranscodingErrors code = error == AVERROR(ENOMEM) ? OUT_OF_MEMORY
                                   : written || creating    ? CAN_NOT_CREATE_OUTPUT_FILE
                                                            : TRANSCODING_EXCEPTION;
    ThrowTranscodingError(code, "", "Cannot " + action + " the file [" + m_name + "] [" + FFmpegErrorText(error) + "]");
}

// Asks the muxer's codec tables. A name FFmpeg does not know is answered with false.
bool MediaOutput::TakesCodec(const std::string& codecId) const
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    if (!codec)
        return false;
    const AVOutputFormat* muxer = m_context->oformat;
    // The answer is 1 for yes, 0 for no and negative when the muxer cannot tell, which the last
    // line decides.
    const int answer = avformat_query_codec(muxer, codec->id, FF_COMPLIANCE_NORMAL);
    if (answer >= 0)
        return answer == 1;
    // A muxer without tables: subtitles only when it has a codec of its own for them.
    return codec->type != AVMEDIA_TYPE_SUBTITLE || muxer->subtitle_codec == codec->id;
}

std::string MediaOutput::GetSubtitleCodec() const
{
    // The muxer's default subtitle codec; an empty string means that it has none.
    const AVCodecID codec = m_context->oformat->subtitle_codec;
    return codec == AV_CODEC_ID_NONE ? "" : avcodec_get_name(codec);
}

bool MediaOutput::TakesGlobalHeaders() const
{
    // Tells whether the codec headers belong in the container's header instead of the packets. An
    // encoder has to know this before it is opened.
    return (m_context->oformat->flags & AVFMT_GLOBALHEADER) != 0;
}

bool MediaOutput::HoldsOneStream() const
{
    return Lists(kOneStreamMuxers, m_context->oformat->name);
}

// Creates the stream and its tags but no m_sources entry; each caller adds that itself once it
// knows the time base.
int MediaOutput::NewStream(const Metadata& metadata)
{
    AVStream* stream = avformat_new_stream(m_context, nullptr);
    if (!stream)
        throw std::bad_alloc();
    for (const auto& tag : metadata)
        av_dict_set(&stream->metadata, tag.first.c_str(), tag.second.c_str(), 0);
    return stream->index;
}

int MediaOutput::AddStream(const MediaEncoder& encoder, const Metadata& metadata)
{
    const int index = NewStream(metadata);
    AVStream* stream = m_context->streams[index];
    const int error = avcodec_parameters_from_context(stream->codecpar, encoder.m_context);
    if (error < 0)
        Fail("add a stream to", error);
    // A wish, not a promise: the muxer may change the stream's time base while writing the header.
    // The encoder's own base is therefore kept in m_sources for WritePacket.
    stream->time_base = encoder.m_context->time_base;
    stream->avg_frame_rate = encoder.m_context->framerate;
    // Matroska and WebM read the display aspect from the stream, not from the codec parameters.
    stream->sample_aspect_ratio = encoder.m_context->sample_aspect_ratio;
    m_sources.push_back({stream->time_base.num, stream->time_base.den});
    return index;
}

// Copies tags and codec parameters from an input's stream, and is shared by copied streams, covers
// and attachments. The entry it adds has no cut; AddStream sets that afterwards.
AVStream* MediaOutput::NewStreamLike(const MediaInput& input, int streamIndex)
{
    const AVStream* source = input.StreamAt(streamIndex);
    Metadata metadata;
    const AVDictionaryEntry* tag = nullptr;
    while ((tag = av_dict_get(source->metadata, "", tag, AV_DICT_IGNORE_SUFFIX)))
        metadata[tag->key] = tag->value;
    const int index = NewStream(metadata);
    AVStream* stream = m_context->streams[index];
    const int error = avcodec_parameters_copy(stream->codecpar, source->codecpar);
    if (error < 0)
        Fail("add a stream to", error);
    // The source container's tag may mean nothing in this one: the muxer picks its own.
    stream->codecpar->codec_tag = 0;
    stream->time_base = source->time_base;
    m_sources.push_back({source->time_base.num, source->time_base.den});
    return stream;
}

// Sets a stream up for copying its packets without decoding, from start to end, both counted from
// the media's start. avTimeNone leaves that side open.
int MediaOutput::AddStream(const MediaInput& input, int streamIndex, avTime start, avTime end)
{
    const AVStream* source = input.StreamAt(streamIndex);
    AVStream* stream = NewStreamLike(input, streamIndex);
    // These values live on the stream, not in the codec parameters, so NewStreamLike has not
    // carried them over.
    stream->avg_frame_rate = source->avg_frame_rate;
    stream->r_frame_rate = source->r_frame_rate;
    stream->sample_aspect_ratio = source->sample_aspect_ratio;
    stream->disposition = source->disposition;
    // The pictures are stored as they were, so they are shown as they were: a phone's display matrix stays.
    for (int i = 0; i < source->nb_side_data; ++i)
        AddSideData(*stream, source->side_data[i].type, source->side_data[i].data, source->side_data[i].size);
    // Packets carry the container's own times, so the input's start time must be added to the
    // cut's.
    const avTime inputStart = input.m_context->start_time == AV_NOPTS_VALUE ? 0 : input.m_context->start_time;
    Source& packets = m_sources.back();
    // With an input start of 1400000, a cut at 10000000 and a time base of 1/90000, the offset is
    // 11400000 microseconds or 1026000 ticks. A packet at that time is then written at 0.
    packets.offset = ToTimeBase(inputStart + (start == avTimeNone ? 0 : start), source->time_base);
    // INT64_MAX lies beyond any real packet time, so an open end needs no test of its own.
    packets.end = end == avTimeNone ? INT64_MAX : ToTimeBase(inputStart + end, source->time_base);
    packets.copied = true;
    // WritePacket drops packets until the first key frame, since what comes before it cannot be
    // decoded alone.
    packets.started = false;
    return stream->index;
}

int MediaOutput::AddStream(const SubtitleConverter& converter, const Metadata& metadata)
{
    const int index = NewStream(metadata);
    AVStream* stream = m_context->streams[index];
    const int error = avcodec_parameters_from_context(stream->codecpar, converter.m_encoder);
    if (error < 0)
        Fail("add a stream to", error);
    // The converter's packets are taken as being timed in microseconds.
    stream->time_base = AV_TIME_BASE_Q;
    m_sources.push_back({AV_TIME_BASE_Q.num, AV_TIME_BASE_Q.den});
    return index;
}

// Has to come before Open, because muxers write stream side data with the header. The stream index
// is not checked.
void MediaOutput::AddMasteringMetadata(int stream, const MasteringMetadata& metadata)
{
    for (const auto& data : metadata.m_sideData)
        AddSideData(*m_context->streams[stream], static_cast<AVPacketSideDataType>(data.first), data.second.data(),
                    data.second.size());
}

// Copies the tags of the whole input, not those of its streams. A tag already set here under the
// same key is replaced.
void MediaOutput::CopyMetadata(const MediaInput& input)
{
    const AVDictionaryEntry* tag = nullptr;
    while ((tag = av_dict_get(input.m_context->metadata, "", tag, AV_DICT_IGNORE_SUFFIX))) {
        if (!Lists(kFileTags, tag->key, true))
            av_dict_set(&m_context->metadata, tag->key, tag->value, 0);
    }
}

void MediaOutput::AddCoverPictures(const MediaInput& input)
{
    const char* const muxer = m_context->oformat->name;
    const bool pictureStreams = Lists(kPictureStreamMuxers, muxer);
    // A muxer that can hold a cover neither as a stream nor as an attachment gets none, without an
    // error.
    if (!pictureStreams && std::strcmp(muxer, kAttachmentMuxer) != 0)
        return;
    for (int index = 0; index < input.GetStreamCount(); ++index) {
        const AVStream& source = *input.StreamAt(index);
        const CoverFormat* format = CoverFormatOf(source);
        if (!format)
            continue;
        AVStream* stream = NewStreamLike(input, index);
        if (pictureStreams) {
            // The disposition is what makes the muxer treat this stream as a cover instead of a
            // video track.
            stream->disposition = AV_DISPOSITION_ATTACHED_PIC;
            Cover cover{stream->index, std::make_unique<MediaPacket>()};
            // The picture waits in m_covers until the header is written, since no packet may go
            // out before that. The reference keeps the data valid even if the input is closed
            // meanwhile.
            if (av_packet_ref(cover.picture->m_packet, &source.attached_pic) < 0)
                throw std::bad_alloc();
            // A still picture of no time: the first of its stream.
            cover.picture->m_packet->pts = 0;
            cover.picture->m_packet->dts = 0;
            m_covers.push_back(std::move(cover));
            continue;
        }
        // Matroska keeps a file's bytes as the attachment's codec header, named and typed by its tags.
        AVCodecParameters& codec = *stream->codecpar;
        codec.codec_type = AVMEDIA_TYPE_ATTACHMENT;
        // NewStreamLike has copied the picture codec's own extradata; it must be freed before the
        // pointer is replaced.
        av_freep(&codec.extradata);
        codec.extradata_size = 0;
        // FFmpeg requires zeroed padding after extradata, as its readers may run past the end. The
        // size stored below leaves the padding out.
        codec.extradata = static_cast<std::uint8_t*>(
            av_mallocz(static_cast<std::size_t>(source.attached_pic.size) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!codec.extradata)
            throw std::bad_alloc();
        std::memcpy(codec.extradata, source.attached_pic.data, static_cast<std::size_t>(source.attached_pic.size));
        codec.extradata_size = source.attached_pic.size;
        // A file name or type that came with the source's tags is kept.
        SetTagUnlessThere(*stream, "filename", format->fileName);
        SetTagUnlessThere(*stream, "mimetype", format->mimeType);
    }
}

// Copies attachments, such as the fonts for subtitles, when the muxer can store them. Otherwise it
// returns how many were left out, so that the caller can tell; 0 means nothing was lost.
int MediaOutput::AddAttachments(const MediaInput& input)
{
    const bool stored = std::strcmp(m_context->oformat->name, kAttachmentMuxer) == 0;
    int leftOut = 0;
    for (int index = 0; index < input.GetStreamCount(); ++index) {
        if (input.StreamAt(index)->codecpar->codec_type != AVMEDIA_TYPE_ATTACHMENT)
            continue;
        if (stored)
            NewStreamLike(input, index);
        else
            ++leftOut;
    }
    return leftOut;
}

// Streams must all be added before this call, because the header lists them. Packets can be
// written once it has returned.
void MediaOutput::Open()
{
    if (!(m_context->oformat->flags & AVFMT_NOFILE)) {
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        // The prefix and the whitelist make the path a local file name even when it holds a colon.
        // The interrupt callback lets a blocked write be abandoned.
        const int error = avio_open2(&m_context->pb, ("file:" + m_path).c_str(), AVIO_FLAG_WRITE,
                                     &m_context->interrupt_callback, &options);
        av_dict_free(&options);
        if (error < 0)
            Fail("create", error, true);
    }
    const int error = avformat_write_header(m_context, nullptr);
    if (error < 0)
        Fail("write the header of", error);
    // The muxers of picture streams hold the sound back until each picture has come.
    for (Cover& cover : m_covers)
        WritePacket(*cover.picture, cover.stream);
    // Written once; clearing releases the references to the pictures.
    m_covers.clear();
}

// Cuts and shifts a copied packet, rescales it and hands it to the muxer. Returns the time in
// microseconds at which the packet ends in the output, 0 when it tells no time, or avTimeNone when
// it was dropped.
avTime MediaOutput::WritePacket(MediaPacket& packet, int stream)
{
    AVPacket* raw = packet.m_packet;
    // at() throws for an index without an entry. The reference matters, as started is changed
    // below.
    Source& source = m_sources.at(stream);
    if (source.copied) {
        const long long time = raw->pts != AV_NOPTS_VALUE ? raw->pts : raw->dts;
        // Dropped are packets before the first key frame and those at or past the end. The end is
        // compared with the unshifted time, since it was computed with the input's start included.
        if ((!source.started && !(raw->flags & AV_PKT_FLAG_KEY)) || (time != AV_NOPTS_VALUE && time >= source.end)) {
            av_packet_unref(raw);
            return avTimeNone;
        }
        source.started = true;
        // Both times move by the same offset, so their order to each other is kept; a missing one
        // must stay marked as missing.
        if (raw->pts != AV_NOPTS_VALUE)
            raw->pts -= source.offset;
        if (raw->dts != AV_NOPTS_VALUE)
            raw->dts -= source.offset;
    }
    // Read here and not earlier, because writing the header may have changed it.
    const AVRational timeBase = m_context->streams[stream]->time_base;
    raw->stream_index = stream;
    // The byte position belonged to the file the packet came from and means nothing in this one.
    raw->pos = -1;
    // From 1/25 to 1/12800, a pts of 50 becomes 25600 and a duration of 1 becomes 512. The packet
    // then ends at 26112 ticks, and 2040000 is returned.
    av_packet_rescale_ts(raw, AVRational{source.timeBaseNumerator, source.timeBaseDenominator}, timeBase);
    const long long start = raw->pts != AV_NOPTS_VALUE ? raw->pts : raw->dts;
    // Must be worked out before the write, which takes over the packet's data and leaves it blank.
    const avTime written =
        start == AV_NOPTS_VALUE ? 0 : av_rescale_q(start + std::max<long long>(raw->duration, 0), timeBase,
                                                   AV_TIME_BASE_Q);
    // The muxer may hold the packet back to order the streams by decoding time, so an error here
    // can concern an earlier packet.
    const int error = av_interleaved_write_frame(m_context, raw);
    if (error < 0)
        Fail("write", error);
    return written;
}

void MediaOutput::Finish()
{
    // Also writes out the packets still held for interleaving, so without it the end of the media
    // would be missing.
    int error = av_write_trailer(m_context);
    if (error < 0)
        Fail("complete", error);
    if (!(m_context->oformat->flags & AVFMT_NOFILE)) {
        // Closing flushes the last buffered bytes, and its error is reported here, whereas the
        // destructor ignores it. The pointer is reset even on failure, so the destructor does not
        // close it twice.
        error = avio_closep(&m_context->pb);
        if (error < 0)
            Fail("close", error);
    }
}

} // namespace Proc
} // namespace Ordane
