/*
 * Opens media through libavformat, describes its streams and reads, seeks and times its packets.
 * Both constructors build an explicit URL and end in Open, which sets m_context; the other methods
 * work on that context without testing it. Times leave here in microseconds, and the packet times
 * and Seek share one zero, the container's start time. FFmpeg's negative codes go through Fail,
 * which adds the input's name. Reading is sequential, so ReadPacket, Seek and MeasureBitrates all
 * move the same position.
 */
#include "Sdk/Pipeworks/MediaInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include <unistd.h>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaPacket.h"

namespace Ordane {
namespace Proc {

namespace {

const char kFileProtocols[] = "file";
// The concat protocol opens each of its parts through the file protocol, so both must be listed.
const char kJoinedFileProtocols[] = "concat,file";

// Demuxers that open further files or URLs named inside the data.
const char* const kRefusedDemuxers[] = {"concat", "hls", "dash", "imf"};

// Every demuxer of this build but the refused ones, as libavformat's format whitelist.
const std::string& AllowedDemuxers()
{
    // Built on the first call and kept for the process, since the set of demuxers does not change.
    // Names are compared whole, so a demuxer whose name merely contains a refused one stays in the
    // list.
    static const std::string list = [] {
        std::string names;
        void* iterator = nullptr;
        while (const AVInputFormat* demuxer = av_demuxer_iterate(&iterator)) {
            const bool refused = std::any_of(std::begin(kRefusedDemuxers), std::end(kRefusedDemuxers),
                                             [demuxer](const char* name) { return !std::strcmp(name, demuxer->name); });
            if (!refused)
                names += std::string(names.empty() ? "" : ",") + demuxer->name;
        }
        return names;
    }();
    return list;
}

// Makes the path absolute by putting the current folder before it, without resolving links or
// "..". The file need not exist; opening it tells that later.
std::string AbsolutePath(const std::string& path)
{
    if (path.empty())
        ThrowMediaError("Cannot open a media file without a name");
    if (path[0] == '/')
        return path;
    std::vector<char> folder(4096);
    // ERANGE means that the buffer is too short for the folder's name: it is doubled, 4096 to 8192
    // and so on, and the call repeated. Another error ends the attempt.
    while (!::getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE)
            ThrowMediaError("Cannot open the media file [" + path + "]: the current folder is unknown [" +
                    std::strerror(errno) + "]");
        folder.resize(folder.size() * 2);
    }
    return std::string(folder.data()) + "/" + path;
}

// FFmpeg's "no value" marker must be caught before rescaling, or it would come out as a huge
// negative time. Example: 180000 in a time base of 1/90000 gives 2000000.
avTime ToMicroseconds(long long value, AVRational timeBase)
{
    return value == AV_NOPTS_VALUE ? avTimeNone : av_rescale_q(value, timeBase, AV_TIME_BASE_Q);
}

// Data streams, attachments and types unknown to FFmpeg all become KIND_OTHER.
MediaStreamParameters::Kind KindOf(AVMediaType type)
{
    switch (type) {
    case AVMEDIA_TYPE_VIDEO:
        return MediaStreamParameters::KIND_VIDEO;
    case AVMEDIA_TYPE_AUDIO:
        return MediaStreamParameters::KIND_AUDIO;
    case AVMEDIA_TYPE_SUBTITLE:
        return MediaStreamParameters::KIND_SUBTITLE;
    default:
        return MediaStreamParameters::KIND_OTHER;
    }
}

// FFmpeg writes an unknown ratio as 0/0 or 0/1; both become 0/1 here, so a caller can divide by
// the denominator.
Core::Ratio ToRatio(AVRational value)
{
    return value.num > 0 && value.den > 0 ? Core::Ratio{value.num, value.den} : Core::Ratio{0, 1};
}

// A layout in native order carries its own mask. For another order the usual layout of that many
// channels stands in, so two channels of unspecified order count as stereo; a channel count
// without a usual layout gives 0.
std::uint64_t LayoutMask(const AVChannelLayout& layout)
{
    if (layout.order == AV_CHANNEL_ORDER_NATIVE)
        return layout.u.mask;
    AVChannelLayout usual;
    av_channel_layout_default(&usual, layout.nb_channels);
    const std::uint64_t mask = usual.order == AV_CHANNEL_ORDER_NATIVE ? usual.u.mask : 0;
    av_channel_layout_uninit(&usual);
    return mask;
}

// The display matrix's turn as a multiple of 90 degrees clockwise; a matrix of another angle is not a turn that
// players honour, and counts as none.
int RotationOf(const AVStream* stream)
{
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    // av_display_rotation_get counts anticlockwise.
    const double degrees = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    // A matrix that cannot be inverted to an angle yields NaN, which must not reach lround.
    if (std::isnan(degrees))
        return 0;
    // The nearest quarter turn is accepted within one degree: 90.4 counts as 90, while 45 is
    // rejected.
    const long turn = std::lround(degrees / 90.0);
    if (std::fabs(degrees - turn * 90.0) > 1.0)
        return 0;
    // C++ keeps the sign in a remainder, hence the added 4. A turn of -1 gives (-1 + 4) % 4 = 3,
    // so 270 degrees.
    return static_cast<int>((turn % 4 + 4) % 4) * 90;
}

// FFmpeg's name of a tag, empty for an unspecified one (which FFmpeg names "unknown").
template <class Tag>
std::string TagName(Tag tag, Tag unspecified, const char* (*name)(Tag))
{
    // The name function may also return null, for a value it does not know; that too becomes the
    // empty string.
    const char* text = tag == unspecified ? nullptr : name(tag);
    return text ? text : "";
}

// Each tag is translated on its own, so a stream that states just its primaries leaves the other
// three names empty.
ColourDescription ColourOf(const AVCodecParameters& codec)
{
    ColourDescription colour;
    colour.primaries = TagName(codec.color_primaries, AVCOL_PRI_UNSPECIFIED, &av_color_primaries_name);
    colour.transfer = TagName(codec.color_trc, AVCOL_TRC_UNSPECIFIED, &av_color_transfer_name);
    colour.matrix = TagName(codec.color_space, AVCOL_SPC_UNSPECIFIED, &av_color_space_name);
    colour.range = TagName(codec.color_range, AVCOL_RANGE_UNSPECIFIED, &av_color_range_name);
    return colour;
}

} // namespace

// m_name keeps the path as the caller gave it, for messages; the absolute form goes into the URL
// alone.
MediaInput::MediaInput(const std::string& path, Interrupt interrupt) : m_name(path), m_interrupt(std::move(interrupt))
{
    Open("file:" + AbsolutePath(path), kFileProtocols);
}

MediaInput::MediaInput(const std::vector<std::string>& files, Interrupt interrupt) : m_interrupt(std::move(interrupt))
{
    if (files.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A joined media input needs at least one file")));
    // Two files a.vob and b.vob in /d give "concat:file:/d/a.vob|file:/d/b.vob" and the name
    // "a.vob + b.vob". An empty m_name marks the first round; AbsolutePath throws for an empty
    // file name, so m_name is filled from the second round on.
    std::string url = "concat:";
    for (const std::string& file : files) {
        const std::string path = AbsolutePath(file);
        if (path.find('|') != std::string::npos)
            ThrowMediaError("Cannot join the media file [" + file + "]: its path holds [|]");
        url += (m_name.empty() ? "" : "|") + ("file:" + path);
        m_name += (m_name.empty() ? "" : " + ") + file;
    }
    // A single file needs no concat protocol, so it gets the narrower protocol list.
    if (files.size() == 1)
        Open("file:" + AbsolutePath(files.front()), kFileProtocols);
    else
        Open(url, kJoinedFileProtocols);
}

MediaInput::~MediaInput()
{
    avformat_close_input(&m_context);
}

// Opens the URL with the given protocol list. m_context is set at the very end: when opening fails
// the constructor throws, the destructor does not run, and nothing may be left to free.
void MediaInput::Open(const std::string& url, const char* protocols)
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        throw std::bad_alloc();
    // Set before opening, so that the opening itself can be abandoned. FFmpeg keeps this object's
    // address for as long as the context lives, which is one reason why the class cannot be
    // copied.
    context->interrupt_callback.callback = &MediaInput::OnInterrupt;
    context->interrupt_callback.opaque = this;
    AVDictionary* options = nullptr;
    // Options that the opened demuxer does not know stay in the dictionary without an error, so
    // the same set serves every format; av_dict_free then releases what is left.
    av_dict_set(&options, "protocol_whitelist", protocols, 0);
    av_dict_set(&options, "format_whitelist", AllowedDemuxers().c_str(), 0);
    // The image demuxer would read a name with '%', '*' or '[' as a pattern of several files.
    av_dict_set(&options, "pattern_type", "none", 0);
    const int error = avformat_open_input(&context, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (error < 0)
        Fail("open", error);  // avformat_open_input has freed the context
    m_context = context;
}

// FFmpeg polls this during blocking reads, and a non-zero answer makes the call under way fail
// with AVERROR_EXIT. An empty function means that nothing interrupts.
int MediaInput::OnInterrupt(void* input)
{
    const Interrupt& interrupt = static_cast<const MediaInput*>(input)->m_interrupt;
    return interrupt && interrupt() ? 1 : 0;
}

void MediaInput::Fail(const std::string& action, int error) const
{
    ThrowMediaError("Cannot " + action + " the media file [" + m_name + "] [" + FFmpegErrorText(error) + "]");
}

void MediaInput::FindStreamInfo()
{
    // find_stream_info decodes a few frames; a thread pool per stream would cost more than the decoding.
    std::vector<AVDictionary*> options(m_context->nb_streams, nullptr);
    // avformat_find_stream_info takes an array with one dictionary per stream and may replace
    // their contents, so each is freed afterwards, and before Fail can throw.
    for (AVDictionary*& streamOptions : options)
        av_dict_set(&streamOptions, "threads", "1", 0);
    const int error = avformat_find_stream_info(m_context, options.data());
    for (AVDictionary*& streamOptions : options)
        av_dict_free(&streamOptions);
    if (error < 0)
        Fail("read the streams of", error);
}

std::string MediaInput::GetFormatName() const
{
    return m_context->iformat->name;
}

avTime MediaInput::GetDuration() const
{
    // The container's duration is already in AV_TIME_BASE units, so the call changes nothing but
    // the "no value" marker.
    return ToMicroseconds(m_context->duration, AV_TIME_BASE_Q);
}

long long MediaInput::GetBitrate() const
{
    return std::max<long long>(m_context->bit_rate, 0);
}

long long MediaInput::GetSize() const
{
    // avio_size answers with a negative error code when the size cannot be told, and a demuxer may
    // work without a byte stream; both become -1.
    const long long size = m_context->pb ? avio_size(m_context->pb) : -1;
    return size < 0 ? -1 : size;
}

// Walks every index entry of every stream, since the farthest byte may belong to any of them.
// Without entries the starting value -1 stands.
long long MediaInput::GetIndexedDataEnd() const
{
    long long end = -1;
    for (unsigned int index = 0; index < m_context->nb_streams; ++index) {
        AVStream* stream = m_context->streams[index];
        const int count = avformat_index_get_entries_count(stream);
        for (int entry = 0; entry < count; ++entry) {
            const AVIndexEntry* indexed = avformat_index_get_entry(stream, entry);
            end = std::max(end, static_cast<long long>(indexed->pos + indexed->size));
        }
    }
    return end;
}

int MediaInput::GetStreamCount() const
{
    return static_cast<int>(m_context->nb_streams);
}

// The one place that checks a stream index; the methods taking an index from the caller go through
// it before they touch the stream array.
AVStream* MediaInput::StreamAt(int index) const
{
    if (index < 0 || index >= GetStreamCount())
        BOOST_THROW_EXCEPTION(AddStack(std::out_of_range("No stream [" + std::to_string(index) +
                                                         "] in the media file [" + m_name + "]")));
    return m_context->streams[index];
}

// Copies what libavformat knows at this moment, so some values may still be missing before
// FindStreamInfo has run. Fields of a single kind are filled for that kind alone.
MediaStreamParameters MediaInput::GetStreamParameters(int index) const
{
    AVStream* stream = StreamAt(index);
    const AVCodecParameters* codec = stream->codecpar;
    MediaStreamParameters parameters;
    parameters.kind = KindOf(codec->codec_type);
    parameters.codecName = avcodec_get_name(codec->codec_id);
    parameters.bitrate = codec->bit_rate;
    parameters.duration = ToMicroseconds(stream->duration, stream->time_base);
    parameters.attachedPicture = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    const AVDictionaryEntry* tag = nullptr;
    // An empty key with AV_DICT_IGNORE_SUFFIX matches every entry, and passing the last one back
    // moves on to the next.
    while ((tag = av_dict_get(stream->metadata, "", tag, AV_DICT_IGNORE_SUFFIX)))
        parameters.metadata[tag->key] = tag->value;
    parameters.width = codec->width;
    parameters.height = codec->height;
    // The average rate is preferred; the base rate fills in when no average is known. If neither
    // is known, ToRatio makes it 0/1.
    parameters.frameRate = ToRatio(stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate);
    parameters.baseFrameRate = ToRatio(stream->r_frame_rate);
    // Weighs the container's aspect against the codec's, so it can differ from the value in the
    // codec parameters alone.
    parameters.pixelAspect = ToRatio(av_guess_sample_aspect_ratio(m_context, stream, nullptr));
    if (parameters.kind == MediaStreamParameters::KIND_VIDEO) {
        const char* format = av_get_pix_fmt_name(static_cast<AVPixelFormat>(codec->format));
        parameters.pixelFormat = format ? format : "";
        // Each field order other than unknown and progressive, whichever field comes first, counts
        // as interlaced.
        parameters.scan = codec->field_order == AV_FIELD_UNKNOWN       ? MediaStreamParameters::SCAN_UNKNOWN
                          : codec->field_order == AV_FIELD_PROGRESSIVE ? MediaStreamParameters::SCAN_PROGRESSIVE
                                                                       : MediaStreamParameters::SCAN_INTERLACED;
        parameters.rotation = RotationOf(stream);
        parameters.colour = ColourOf(*codec);
    }
    if (parameters.kind == MediaStreamParameters::KIND_AUDIO) {
        parameters.channelLayout = LayoutMask(codec->ch_layout);
        parameters.channels = codec->ch_layout.nb_channels;
        parameters.sampleRate = codec->sample_rate;
        const char* format = av_get_sample_fmt_name(static_cast<AVSampleFormat>(codec->format));
        parameters.sampleFormat = format ? format : "";
    }
    return parameters;
}

bool MediaInput::GetAttachedPicture(int index, MediaPacket& packet) const
{
    const AVStream* stream = StreamAt(index);
    if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) || stream->attached_pic.size <= 0)
        return false;
    // av_packet_ref does not release what its target holds, so the old data must go first. When
    // the stream has no picture, the method returns earlier and leaves the packet as it was.
    av_packet_unref(packet.m_packet);
    const int error = av_packet_ref(packet.m_packet, &stream->attached_pic);
    if (error < 0)
        Fail("read the cover picture of", error);
    return true;
}

void MediaInput::Seek(avTime position)
{
    // Callers count from the media's start, FFmpeg from the container's own zero. With a start
    // time of 1400000, position 10000000 seeks to 11400000.
    if (m_context->start_time != AV_NOPTS_VALUE)
        position += m_context->start_time;
    // Stream -1 makes FFmpeg take the position in microseconds and choose the reference stream
    // itself.
    const int error = av_seek_frame(m_context, -1, position, AVSEEK_FLAG_BACKWARD);
    if (error < 0)
        Fail("seek in", error);
}

void MediaInput::CheckIndexWithinFile() const
{
    // Damaged packets are skipped when decoding, so a cut-off file is told by its index, not by its last packet.
    const long long size = m_context->pb ? avio_size(m_context->pb) : -1;
    // Without a known size there is nothing to compare the index with, so the check passes.
    if (size <= 0)
        return;
    for (unsigned int i = 0; i < m_context->nb_streams; ++i) {
        AVStream* stream = m_context->streams[i];
        const int count = avformat_index_get_entries_count(stream);
        for (int entry = 0; entry < count; ++entry) {
            const AVIndexEntry* indexed = avformat_index_get_entry(stream, entry);
            // One entry reaching past the last byte is enough to fail. An entry that ends exactly
            // at the size is whole.
            if (indexed->pos + indexed->size > size)
                Fail("read the whole of", AVERROR_INVALIDDATA);
        }
    }
}

// Reuses the caller's packet: its old data is released first, and at the end of the media it stays
// blank. The end is the moment for the index check, because a cut file may look like one that
// simply stops.
bool MediaInput::ReadPacket(MediaPacket& packet)
{
    av_packet_unref(packet.m_packet);
    const int error = av_read_frame(m_context, packet.m_packet);
    if (error == AVERROR_EOF) {
        CheckIndexWithinFile();
        return false;
    }
    if (error < 0)
        Fail("read", error);
    return true;
}

avTime MediaInput::GetPacketTime(const MediaPacket& packet) const
{
    const AVPacket* read = packet.m_packet;
    if (read->dts == AV_NOPTS_VALUE)
        return avTimeNone;
    // An unknown start time counts as 0, as it does in Seek.
    const std::int64_t start = m_context->start_time == AV_NOPTS_VALUE ? 0 : m_context->start_time;
    return av_rescale_q(read->dts, StreamAt(read->stream_index)->time_base, AV_TIME_BASE_Q) - start;
}

// Same calculation as GetPacketTime, but from pts. With reordered pictures the results differ,
// since a picture can be decoded before others that are shown earlier.
avTime MediaInput::GetPacketShowTime(const MediaPacket& packet) const
{
    const AVPacket* read = packet.m_packet;
    if (read->pts == AV_NOPTS_VALUE)
        return avTimeNone;
    const std::int64_t start = m_context->start_time == AV_NOPTS_VALUE ? 0 : m_context->start_time;
    return av_rescale_q(read->pts, StreamAt(read->stream_index)->time_base, AV_TIME_BASE_Q) - start;
}

avTime MediaInput::GetPacketDuration(const MediaPacket& packet) const
{
    const AVPacket* read = packet.m_packet;
    // A duration is a length, so the media's start is not subtracted.
    return read->duration > 0 ? av_rescale_q(read->duration, StreamAt(read->stream_index)->time_base, AV_TIME_BASE_Q)
                              : 0;
}

// Adds up the bytes and the covered time of each wanted stream while reading on, then divides. The
// times are used without subtracting the media's start, as just their differences count.
std::map<int, long long> MediaInput::MeasureBitrates(const std::vector<int>& streams, avTime span, int packetLimit)
{
    struct Sample {
        long long bytes = 0;
        avTime start = avTimeNone;
        avTime end = avTimeNone;
    };
    std::map<int, Sample> samples;
    // StreamAt rejects a bad index before anything is read. Subscripting creates the empty sample,
    // and an index given twice shares one.
    for (int index : streams)
        samples[StreamAt(index)->index];
    avTime first = avTimeNone;
    MediaPacket packet;
    // The limit is tested before reading, so no packet beyond it is consumed. Packets of unwanted
    // streams count towards it too.
    for (int packets = 0; packets < packetLimit && ReadPacket(packet); ++packets) {
        const AVPacket& read = *packet.m_packet;
        const auto found = samples.find(read.stream_index);
        if (found == samples.end())
            continue;
        const AVRational timeBase = m_context->streams[read.stream_index]->time_base;
        const avTime start = ToMicroseconds(read.pts != AV_NOPTS_VALUE ? read.pts : read.dts, timeBase);
        if (start != avTimeNone) {
            // The earliest time so far, not the first one read, since reordered pictures may
            // arrive with falling show times.
            first = first == avTimeNone ? start : std::min(first, start);
            if (start - first >= span)
                break;
        }
        Sample& sample = found->second;
        // A packet without a time still adds its bytes; it just cannot widen the measured range.
        sample.bytes += read.size;
        if (start == avTimeNone)
            continue;
        const avTime end = start + std::max<avTime>(ToMicroseconds(read.duration, timeBase), 0);
        sample.start = sample.start == avTimeNone ? start : std::min(sample.start, start);
        sample.end = sample.end == avTimeNone ? end : std::max(sample.end, end);
    }
    std::map<int, long long> bitrates;
    for (const auto& [index, sample] : samples) {
        // A range of no length, such as one packet without a duration, would divide by zero, so
        // that stream gets no entry.
        if (sample.start != avTimeNone && sample.end > sample.start)
            bitrates[index] = static_cast<long long>(static_cast<double>(sample.bytes) * 8 * 1000000 /
                                                     static_cast<double>(sample.end - sample.start));
    }
    return bitrates;
}

} // namespace Proc
} // namespace Ordane
