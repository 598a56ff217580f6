/*
 * Turns a request for one path into an answer string. Analyze sends a folder to AnalyzeDvd and a
 * regular file to AnalyzeFile; both open an input, build the tree with Describe, then let
 * AddPreview and AddMeasuredBitrates add to it. These last two move the read position of the same
 * input, so the measuring seeks back to the start first. What makes a source unusable is thrown as
 * a Failure and answered by Analyze, whereas an IOException in the two additions only leaves their
 * values out.
 */
#include "Sdk/Frontdoor/Probe/MediaAnalyzer.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecSubtitle.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/Probe/DvdFolder.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Frontdoor {

namespace {

using Proc::MediaStreamParameters;

// ISO 639-2 for "undetermined": no language.
const char kUndetermined[] = "und";
// Matroska's tag of a stream's bitrate, written by most muxers of that format.
const char kBitrateTag[] = "BPS";
// What FrameScaler makes its pictures of, so that it only scales them.
const char kScaledPixelFormat[] = "rgb24";

// A cover picture has the video kind but is not described, so a song with a cover counts as audio
// alone. Describe passes false when it counts streams, to see every kind, and the request's own
// flag when it chooses what goes into the tree.
bool IsDescribed(const MediaStreamParameters& stream, bool subtitleFile)
{
    if (stream.attachedPicture || stream.kind == MediaStreamParameters::KIND_OTHER)
        return false;
    return !subtitleFile || stream.kind == MediaStreamParameters::KIND_SUBTITLE;
}

const std::string& DescriptionName(MediaStreamParameters::Kind kind)
{
    switch (kind) {
    case MediaStreamParameters::KIND_VIDEO:
        return Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO;
    case MediaStreamParameters::KIND_AUDIO:
        return Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO;
    // Only subtitles get here, since IsDescribed has already turned away KIND_OTHER.
    default:
        return MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE;
    }
}

std::string Tag(const MediaStreamParameters& stream, const std::string& key)
{
    const auto found = stream.metadata.find(key);
    return found == stream.metadata.end() ? std::string() : found->second;
}

// The container's own figure comes first, then the tag, then the fallback, which may be 0 for
// unknown.
long long Bitrate(const MediaStreamParameters& stream, long long fallback)
{
    if (stream.bitrate > 0)
        return stream.bitrate;
    const std::string tag = Tag(stream, kBitrateTag);
    char* end = nullptr;
    const long long tagged = std::strtoll(tag.c_str(), &end, 10);
    // The whole tag must be a positive number: "1500000" is taken, "1500 kb/s" is not. The test
    // for an empty tag is needed because strtoll then also stops at the terminating zero.
    return !tag.empty() && *end == '\0' && tagged > 0 ? tagged : fallback;
}

Core::Property DescribeStream(const MediaStreamParameters& stream, int index, avTime fallbackDuration,
                              long long fallbackBitrate)
{
    Core::Property description(DescriptionName(stream.kind));
    description.SetChildT<long long>(MediaSourceInfo::STREAM_INDEX, index);
    description.SetChildT(Conf::IFormatCodec::TAG_CODEC_ID, stream.codecName);
    const long long bitrate = Bitrate(stream, fallbackBitrate);
    // An unknown bitrate is left out instead of written as 0: AddMeasuredBitrates measures the
    // streams that lack this child.
    if (bitrate > 0)
        description.SetChildT(Conf::IFormatCodec::TAG_BITRATE, bitrate);
    const avTime duration = stream.duration != avTimeNone ? stream.duration : fallbackDuration;
    if (duration != avTimeNone)
        description.SetChildT<long long>(MediaSourceInfo::DURATION, duration);
    if (stream.kind == MediaStreamParameters::KIND_VIDEO) {
        // The size the user sees: the conversion turns a picture upright before anything else.
        const bool turned = stream.rotation == 90 || stream.rotation == 270;
        // A quarter turn swaps the sides and so inverts the pixel aspect: 720x576 with 16:15
        // becomes 576x720 with 15:16. An aspect with a zero term is passed on as it is, as
        // inverting it could put the zero into the denominator. A half turn changes neither.
        const Core::Ratio& aspect = stream.pixelAspect;
        description.SetChildT<long long>(Conf::IFormatCodecVideo::TAG_WIDTH, turned ? stream.height : stream.width);
        description.SetChildT<long long>(Conf::IFormatCodecVideo::TAG_HEIGHT, turned ? stream.width : stream.height);
        description.SetChildT(Conf::IFormatCodecVideo::TAG_FPS, stream.frameRate);
        description.SetChildT(Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT,
                              turned && aspect.numerator > 0 && aspect.denominator > 0
                                  ? Core::Ratio{aspect.denominator, aspect.numerator}
                                  : aspect);
    } else if (stream.kind == MediaStreamParameters::KIND_AUDIO) {
        description.SetChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, Conf::ChannelLayoutToTextID(stream.channelLayout));
        description.SetChildT<long long>(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, stream.sampleRate);
        description.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, stream.sampleFormat);
    }
    Core::Property& metadata = description.SetChild(Conf::IFormat::TAG_METADATA);
    const std::string language = Tag(stream, "language");
    if (!language.empty() && language != kUndetermined)
        metadata.SetChildT(Conf::IFormatCodec::TAG_LANGUAGE, language);
    const std::string title = Tag(stream, "title");
    if (!title.empty())
        metadata.SetChildT(Conf::IFormatFile::TAG_TITLE, title);
    const std::string author = Tag(stream, "author");
    if (stream.kind == MediaStreamParameters::KIND_SUBTITLE && !author.empty())
        metadata.SetChildT(Conf::IFormatCodecSubtitle::TAG_SUBTITLE_AUTHOR, author);
    return description;
}

// Feeds the decoder packets from next until it gives out a frame shown at the position or later; at most limit
// packets, after which the last frame decoded counts. False when no frame decodes.
bool DecodeFrameAt(Proc::MediaDecoder& decoder, const std::function<bool(Proc::MediaPacket&)>& next, int limit,
                   avTime position, Proc::MediaFrame& frame)
{
    bool decoded = false;
    // Judges the frame just received. One without a time cannot be compared with the position and
    // is accepted at once. With a position of 8 s, a frame at 7.96 s only sets decoded, and the
    // one at 8.00 s ends the search.
    const auto reached = [&decoded, &frame, position] {
        decoded = true;
        return frame.GetTime() == avTimeNone || frame.GetTime() >= position;
    };
    Proc::MediaPacket packet;
    // The limit is tested before next is called, so no packet is read beyond it. A packet that
    // fails to decode still counts, which bounds the work on a badly damaged stream.
    for (int packets = 0; packets < limit && next(packet); ++packets) {
        try {
            // Every frame is taken out after each packet, so the decoder always takes the next one.
            decoder.SendPacket(packet);
            while (decoder.ReceiveFrame(frame)) {
                if (reached())
                    return true;
            }
        } catch (const Core::IOException&) {
            // A damaged packet: a later one may decode.
        }
    }
    // The decoder may hold back frames for reordering; the end makes it give them out. This also
    // serves a cover picture, whose single packet may yield its frame only now. An IOException
    // from here on is not caught in this function and reaches AddPreview, which then leaves the
    // preview out.
    decoder.SendEnd();
    while (decoder.ReceiveFrame(frame)) {
        if (reached())
            return true;
    }
    return decoded;
}

// Turns the decoded picture of the stream into the one a conversion into 8-bit RGB gives: the filter chain decides
// the turn of the display matrix and the tone map of HDR pictures for the conversion as for this. False when the
// chain gives out nothing.
bool ShowAsConverted(MediaStreamParameters stream, Proc::MediaFrame& frame)
{
    frame.Describe(stream);
    Proc::FilterGraphBuilder::VideoSettings settings = Proc::WithPictures({}, stream);
    settings.pixelFormats = {kScaledPixelFormat};
    Proc::FilterGraphBuilder builder;
    const std::unique_ptr<Proc::FilterGraph> graph = builder.BuildVideo(settings);
    // The end follows the single frame so that a filter waiting for more input gives out what it
    // holds. The result replaces the decoded picture in the caller's frame.
    graph->SendFrame(frame);
    graph->SendEnd();
    return graph->ReceiveFrame(frame);
}

} // namespace

MediaAnalyzer::MediaAnalyzer(const ProbeProtocol::Request& request) : m_request(request) {}

// Only a Failure becomes an answer here. Other exceptions pass to the caller, so the steps below
// must turn an expected IOException into a Failure themselves or swallow it.
std::string MediaAnalyzer::Analyze() const
{
    try {
        struct stat status {};
        // stat follows symbolic links, so a link is judged by what it points to.
        if (::stat(m_request.path.c_str(), &status) != 0)
            throw Failure{ExtractionResult::STATUS_OPEN_FAILED,
                          "Cannot read [" + m_request.path + "] [" + std::strerror(errno) + "]"};
        if (S_ISDIR(status.st_mode))
            return ProbeProtocol::SuccessAnswer(AnalyzeDvd());
        // A pipe or a device would be read for ever.
        if (!S_ISREG(status.st_mode))
            throw Failure{ExtractionResult::STATUS_OPEN_FAILED, "[" + m_request.path + "] is not a regular file"};
        return ProbeProtocol::SuccessAnswer(AnalyzeFile(status.st_size));
    } catch (const Failure& failure) {
        return ProbeProtocol::FailureAnswer(failure.status, failure.reason);
    }
}

Core::Property MediaAnalyzer::AnalyzeFile(long long size) const
{
    // Opening and reading the streams have separate try blocks because they fail with different
    // statuses: what cannot be opened is STATUS_OPEN_FAILED, what opens but has unreadable streams
    // is STATUS_DAMAGED.
    std::unique_ptr<Proc::MediaInput> input;
    try {
        input = std::make_unique<Proc::MediaInput>(m_request.path);
    } catch (const Core::IOException& e) {
        throw Failure{ExtractionResult::STATUS_OPEN_FAILED, e.what()};
    }
    try {
        input->FindStreamInfo();
    } catch (const Core::IOException& e) {
        throw Failure{ExtractionResult::STATUS_DAMAGED, e.what()};
    }
    // Describe comes first because it throws for an unusable source before any decoding is spent
    // on it, and because the other two steps add to its tree.
    Core::Property tree = Describe(*input, size);
    AddPreview(*input, tree);
    AddMeasuredBitrates(*input, tree);
    return tree;
}

Core::Property MediaAnalyzer::AnalyzeDvd() const
{
    if (m_request.subtitleFile)
        throw Failure{ExtractionResult::STATUS_OPEN_FAILED, "The folder [" + m_request.path + "] is no subtitle file"};
    const DvdFolder dvd(m_request.path);
    if (dvd.GetTitleSets().empty())
        throw Failure{ExtractionResult::STATUS_OPEN_FAILED, "The folder [" + m_request.path + "] holds no DVD title"};
    // The main title is the longest title set.
    std::unique_ptr<Proc::MediaInput> title;
    const std::vector<std::string>* titleFiles = nullptr;
    std::string failure;
    // Each title set is opened to learn its duration. A set that cannot be read is passed over, so
    // one bad set does not spoil the disc.
    for (const std::vector<std::string>& files : dvd.GetTitleSets()) {
        try {
            auto input = std::make_unique<Proc::MediaInput>(files);
            input->FindStreamInfo();
            // The first readable set is taken whatever its duration, and a later one must be
            // strictly longer: with 5, 110 and 110 minutes the second set wins. Moving the new
            // input in closes the one held before.
            if (!title || input->GetDuration() > title->GetDuration()) {
                title = std::move(input);
                // Points into the list owned by dvd, which stays unchanged until this function
                // returns.
                titleFiles = &files;
            }
        } catch (const Core::IOException& e) {
            failure = e.what();
        }
    }
    // Without a title every set has thrown, and as the list is not empty, failure holds the
    // message of the last one.
    if (!title)
        throw Failure{ExtractionResult::STATUS_DAMAGED, failure};
    try {
        // Tested before Describe, so that an encrypted title is reported as protected and not as
        // damaged through what its unreadable streams look like. The Failure is no IOException and
        // passes the catch below. Only the first file of the title is looked at.
        if (DvdFolder::IsScrambled(titleFiles->front()))
            throw Failure{ExtractionResult::STATUS_COPY_PROTECTED,
                          "The DVD title [" + titleFiles->front() + "] is encrypted [CSS]"};
    } catch (const Core::IOException& e) {
        throw Failure{ExtractionResult::STATUS_DAMAGED, e.what()};
    }
    Core::Property tree = Describe(*title, title->GetSize());
    // The parts in playing order, so that the title can be opened again as the same sequence of
    // files.
    Core::Property& files = tree.SetChild(MediaSourceInfo::DVD_TITLE_FILES);
    for (const std::string& file : *titleFiles)
        files.CreateChildT("", file);
    AddPreview(*title, tree);
    AddMeasuredBitrates(*title, tree);
    return tree;
}

Core::Property MediaAnalyzer::Describe(const Proc::MediaInput& input, long long size) const
{
    std::vector<MediaStreamParameters> streams;
    for (int index = 0; index < input.GetStreamCount(); ++index)
        streams.push_back(input.GetStreamParameters(index));
    const auto count = [&streams](MediaStreamParameters::Kind kind) {
        return std::count_if(streams.begin(), streams.end(), [kind](const MediaStreamParameters& stream) {
            return stream.kind == kind && IsDescribed(stream, false);
        });
    };
    // Subtitles and covers do not count as media, so a file holding nothing else is refused unless
    // the request is for a subtitle file.
    const long long media = count(MediaStreamParameters::KIND_VIDEO) + count(MediaStreamParameters::KIND_AUDIO);
    if (m_request.subtitleFile && count(MediaStreamParameters::KIND_SUBTITLE) == 0)
        throw Failure{ExtractionResult::STATUS_DAMAGED, "[" + m_request.path + "] holds no subtitle stream"};
    if (!m_request.subtitleFile && media == 0)
        throw Failure{ExtractionResult::STATUS_DAMAGED, "[" + m_request.path + "] holds no audio or video stream"};
    const long long indexEnd = input.GetIndexedDataEnd();
    // Finds a file cut short, such as a broken download, without decoding: with an index reaching
    // to byte 734003200, a file of 700000000 bytes is refused. An end equal to the size is
    // accepted.
    if (indexEnd > size)
        throw Failure{ExtractionResult::STATUS_DAMAGED, "[" + m_request.path + "] ends before its media data [" +
                                                            std::to_string(size) + " of " +
                                                            std::to_string(indexEnd) + " bytes]"};

    Core::Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
    tree.SetChildT(MediaSourceInfo::SOURCE_PATH, m_request.path);
    tree.SetChildT(MediaSourceInfo::FORMAT_ID, input.GetFormatName());
    tree.SetChildT(MediaSourceInfo::FILE_SIZE, size);
    if (input.GetDuration() != avTimeNone)
        tree.SetChildT<long long>(MediaSourceInfo::DURATION, input.GetDuration());
    Core::Property& descriptions = tree.SetChild(MediaSourceInfo::STREAMS);
    // A lone stream's bitrate is the whole file's when the container keeps none per stream.
    const long long loneBitrate = media == 1 ? input.GetBitrate() : 0;
    // The index written is the one in the input, not the place in the list: with video at 0, data
    // at 1 and audio at 2, the descriptions carry 0 and 2. AddMeasuredBitrates relies on this to
    // name streams to the input.
    for (int index = 0; index < input.GetStreamCount(); ++index) {
        if (IsDescribed(streams[index], m_request.subtitleFile))
            descriptions.Add(DescribeStream(streams[index], index, input.GetDuration(), loneBitrate));
    }
    return tree;
}

// An unknown or empty duration gives the start, for which AddPreview does not seek.
avTime MediaAnalyzer::PreviewPosition(avTime duration) const
{
    if (duration == avTimeNone || duration <= 0)
        return 0;
    // Times are in microseconds and the limit in milliseconds, hence the factor. One hour at 10
    // percent is 3600000000 / 100 * 10 = 360 s, which a limit of 60000 ms cuts to 60 s. Dividing
    // first keeps the product small; a duration below 100 microseconds gives 0.
    return std::min<avTime>(duration / 100 * m_request.previewPercent, m_request.previewLimit * 1000);
}

void MediaAnalyzer::AddPreview(Proc::MediaInput& input, Core::Property& tree) const
{
    if (!m_request.WantsPreview())
        return;
    // Both stay -1 until a stream of their sort is found.
    int video = -1;
    int picture = -1;
    for (int index = 0; index < input.GetStreamCount(); ++index) {
        const MediaStreamParameters stream = input.GetStreamParameters(index);
        // The reference selects which of the two this stream may fill, and the first stream of
        // each sort keeps its place. With a cover at 0 and a film at 1, picture is 0 and video is
        // 1, and the film is used.
        int& first = stream.attachedPicture ? picture : video;
        if (stream.kind == MediaStreamParameters::KIND_VIDEO && first < 0)
            first = index;
    }
    // The picture of a moving video near the asked position, else a cover picture; none without either.
    const int stream = video >= 0 ? video : picture;
    if (stream < 0)
        return;
    try {
        std::function<bool(Proc::MediaPacket&)> next;
        bool pictureGiven = false;
        avTime position = 0;
        if (video >= 0) {
            position = PreviewPosition(input.GetDuration());
            if (position > 0)
                input.Seek(position);
            // Packets of other streams are dropped here and so do not count towards
            // PREVIEW_PACKET_LIMIT.
            next = [&input, video](Proc::MediaPacket& packet) {
                while (input.ReadPacket(packet)) {
                    if (packet.GetStreamIndex() == video)
                        return true;
                }
                return false;
            };
        } else {
            // Gives the cover's packet once. The exchange makes the second call return false,
            // which sends DecodeFrameAt on to the decoder's end.
            next = [&input, &pictureGiven, picture](Proc::MediaPacket& packet) {
                return !std::exchange(pictureGiven, true) && input.GetAttachedPicture(picture, packet);
            };
        }
        Proc::MediaDecoder decoder(input, stream, 1);
        Proc::MediaFrame frame;
        if (!DecodeFrameAt(decoder, next, PREVIEW_PACKET_LIMIT, position, frame) ||
            !ShowAsConverted(input.GetStreamParameters(stream), frame))
            return;
        Proc::FrameScaler scaler(m_request.previewWidth, m_request.previewHeight);
        const Proc::RgbImage image = scaler.Letterbox(frame);
        // Written only when the picture is finished, so a decoding failure leaves no half-filled
        // preview in the tree.
        tree.SetChildT<long long>(MediaSourceInfo::PREVIEW_WIDTH, image.width);
        tree.SetChildT<long long>(MediaSourceInfo::PREVIEW_HEIGHT, image.height);
        tree.SetChildT<long long>(MediaSourceInfo::PREVIEW_LINESIZE, image.linesize);
        tree.SetChildT(MediaSourceInfo::PREVIEW_DATA, image.pixels);
    } catch (const Core::IOException&) {
        // A picture that cannot be decoded leaves the source without a preview, not damaged.
    }
}

void MediaAnalyzer::AddMeasuredBitrates(Proc::MediaInput& input, Core::Property& tree)
{
    Core::Property& descriptions = tree.SetChild(MediaSourceInfo::STREAMS);
    // The descriptions of the streams to measure, by stream index.
    std::map<int, std::size_t> unstated;
    for (std::size_t i = 0; i < descriptions.Count(); ++i) {
        const Core::Property& description = descriptions[i];
        const bool media = description.GetName() == Conf::IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO ||
                           description.GetName() == Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO;
        // Subtitles are not measured, so a subtitle request finds nothing to do here.
        if (media && !description.ChildExists(Conf::IFormatCodec::TAG_BITRATE))
            unstated[static_cast<int>(description[MediaSourceInfo::STREAM_INDEX].GetInt64())] = i;
    }
    // Spares the seek and the second reading when every bitrate is already known.
    if (unstated.empty())
        return;
    std::vector<int> streams;
    for (const auto& entry : unstated)
        streams.push_back(entry.first);
    std::map<int, long long> measured;
    try {
        // The preview may have read on from elsewhere.
        input.Seek(0);
        measured = input.MeasureBitrates(streams, BITRATE_SAMPLE, BITRATE_PACKET_LIMIT);
    } catch (const Core::IOException&) {
        // A source that cannot be read again from its start keeps its bitrates unknown, and is not damaged.
        return;
    }
    for (const auto& [stream, bitrate] : measured) {
        // A result of 0 or less leaves the bitrate unknown. The lookup expects results only for
        // the streams asked for; at throws std::out_of_range for another index.
        if (bitrate > 0)
            descriptions.GetChild(unstated.at(stream)).SetChildT(Conf::IFormatCodec::TAG_BITRATE, bitrate);
    }
}

} // namespace Frontdoor
} // namespace Ordane
