#include "Sdk/Pipeworks/MediaConverter.h"

#include <algorithm>
#include <memory>
#include <new>
#include <stdexcept>

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "Core/Interfaces/AddStack.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaEncoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaOutput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/SubtitleConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {

namespace {

// The picture rate and channel count that a preset's automatic bitrate (TAG_BITRATE_MODE_CBR_AUTO) is given for.
const double kReferencePixelRate = 1920.0 * 1080.0 * 30.0;
const double kReferenceChannels = 2.0;
// Text subtitle codecs tried, after the container's own, when it cannot take the source's.
const char* const kTextSubtitleCodecs[] = {"mov_text", "webvtt", "subrip", "ass"};

typedef MediaStreamParameters::Kind Kind;

// The first encoder of the codec in this build that needs no device and is not experimental; empty when none.
std::string SoftwareEncoderOf(const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    void* iterator = nullptr;
    while (const AVCodec* encoder = codec ? av_codec_iterate(&iterator) : nullptr) {
        const bool plain = !(encoder->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_EXPERIMENTAL));
        if (encoder->id == codec->id && av_codec_is_encoder(encoder) && plain)
            return encoder->name;
    }
    return std::string();
}

// One source stream on its way into the output: copied, converted (subtitles) or decoded, filtered and encoded.
struct Route {
    std::size_t source = 0;
    int stream = 0;
    int output = 0;
    std::unique_ptr<MediaDecoder> decoder;
    std::unique_ptr<FilterGraph> graph;
    std::unique_ptr<MediaEncoder> encoder;
    std::unique_ptr<SubtitleConverter> subtitles;
};

// What one run works with.
struct Conversion {
    Conversion(const ConversionRequest& request, const MediaConverter::ProgressCallback& progress,
               const std::atomic<bool>& stop)
        : request(request), progress(progress), stop(stop)
    {
    }

    const ConversionRequest& request;
    const MediaConverter::ProgressCallback& progress;
    const std::atomic<bool>& stop;
    std::vector<std::vector<std::string>> sourceFiles;
    std::vector<std::unique_ptr<MediaInput>> sources;
    std::unique_ptr<MediaOutput> output;
    std::vector<Route> routes;
    // Progress is the share of this span written, in output time.
    avTime duration = 0;
    double reported = 0;
    MediaFrame frame;
    // Read from the sources; apart from what encoders and subtitle converters give, which a packet still to decode
    // must survive.
    MediaPacket packet;
    MediaPacket encoded;
};

[[noreturn]] void ThrowAborted(const ConversionRequest& request)
{
    ThrowTranscodingError(OPERATION_ABORTED, "", "The conversion into [" + request.outputPath + "] was stopped");
}

void CheckStop(const Conversion& run)
{
    if (run.stop.load())
        ThrowAborted(run.request);
}

void Report(Conversion& run, avTime written)
{
    if (written == avTimeNone || run.duration <= 0 || !run.progress)
        return;
    const double share = std::min(1.0, static_cast<double>(written) / run.duration);
    if (share > run.reported) {
        run.reported = share;
        run.progress(share);
    }
}

std::vector<Core::Property> Descriptions(const Conf::IPreset& preset, const std::string& type)
{
    std::vector<Core::Property> descriptions;
    for (std::uint32_t index : preset.GetStreamIndices(type))
        descriptions.push_back(preset.GetStreamDescription(index));
    return descriptions;
}

// The description of the n-th output stream of a type: its own, or the last one when the preset has fewer.
const Core::Property& DescriptionFor(const std::vector<Core::Property>& descriptions, std::size_t n)
{
    return descriptions[std::min(n, descriptions.size() - 1)];
}

// The preset stream's filter descriptions (its container children but the codec), then the item's.
std::vector<Core::Property> Filters(const Core::Property& description, const ConversionStream& stream)
{
    std::vector<Core::Property> filters;
    for (std::size_t i = 0; i < description.Count(); ++i) {
        const Core::Property& child = description[i];
        if (child.GetType() == ptContainer && child.GetName() != Conf::IPreset::KEY_FILTER_VIDEO_CODEC &&
            child.GetName() != Conf::IPreset::KEY_FILTER_AUDIO_CODEC)
            filters.push_back(child);
    }
    filters.insert(filters.end(), stream.effects.begin(), stream.effects.end());
    return filters;
}

long long Bitrate(const Core::Property& codec, double scale)
{
    const long long bitrate = codec[Conf::IFormatCodec::TAG_BITRATE].GetInt64();
    const std::string mode = codec[Conf::IFormatCodec::TAG_BITRATE_MODE].GetString();
    if (mode == Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)
        return std::max(1LL, static_cast<long long>(bitrate * scale));
    return mode == Conf::IFormatCodec::TAG_BITRATE_MODE_CBR ? bitrate : 0;
}

// One source stream feeds one output stream: its packets are handed on, not copied.
void CheckRoutedOnce(const Conversion& run, std::size_t source, const ConversionStream& stream)
{
    const bool routed = std::any_of(run.routes.begin(), run.routes.end(), [&](const Route& route) {
        return route.source == source && route.stream == static_cast<int>(stream.streamIndex);
    });
    if (routed)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "The stream [" + std::to_string(stream.streamIndex) + "] of the media file [" +
                                  stream.sourceFiles.front() + "] is asked for twice");
}

MediaInput& SourceOf(Conversion& run, const ConversionStream& stream, std::size_t& index)
{
    const auto found = std::find(run.sourceFiles.begin(), run.sourceFiles.end(), stream.sourceFiles);
    index = static_cast<std::size_t>(found - run.sourceFiles.begin());
    if (found == run.sourceFiles.end()) {
        if (stream.sourceFiles.empty())
            BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A stream of the conversion names no source file")));
        const std::atomic<bool>& stop = run.stop;
        MediaInput::Interrupt interrupt = [&stop] { return stop.load(); };
        auto input = stream.sourceFiles.size() == 1 ? std::make_unique<MediaInput>(stream.sourceFiles[0], interrupt)
                                                    : std::make_unique<MediaInput>(stream.sourceFiles, interrupt);
        input->FindStreamInfo();
        run.sourceFiles.push_back(stream.sourceFiles);
        run.sources.push_back(std::move(input));
    }
    CheckRoutedOnce(run, index, stream);
    return *run.sources[index];
}

MediaStreamParameters ParametersOf(const MediaInput& input, const ConversionStream& stream, Kind kind)
{
    const MediaStreamParameters parameters = input.GetStreamParameters(static_cast<int>(stream.streamIndex));
    if (parameters.kind != kind)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, parameters.codecName,
                              "The stream [" + std::to_string(stream.streamIndex) + "] of the media file [" +
                                  stream.sourceFiles.front() + "] is not of the kind it is converted as");
    return parameters;
}

void CheckContainerTakes(const Conversion& run, const std::string& codecId)
{
    if (!run.output->TakesCodec(codecId))
        ThrowTranscodingError(UNSUPPORTED_CODEC_BY_FORMAT, codecId,
                              "The container [" + run.request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER]
                                                      .GetString() +
                                  "] cannot store the codec [" + codecId + "]");
}

void CheckDecoder(const MediaStreamParameters& parameters, const ConversionStream& stream)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(parameters.codecName.c_str());
    if (!codec || !avcodec_find_decoder(codec->id))
        ThrowTranscodingError(DECODER_NOT_EXISTS, parameters.codecName,
                              "No decoder of the codec [" + parameters.codecName + "] of the media file [" +
                                  stream.sourceFiles.front() + "] in this build");
}

void AddCopy(Conversion& run, const ConversionStream& stream, Kind kind)
{
    Route route;
    MediaInput& input = SourceOf(run, stream, route.source);
    const MediaStreamParameters parameters = ParametersOf(input, stream, kind);
    CheckContainerTakes(run, parameters.codecName);
    route.stream = static_cast<int>(stream.streamIndex);
    route.output = run.output->AddStream(input, route.stream, run.request.cutStart, run.request.cutEnd);
    run.routes.push_back(std::move(route));
}

void AddEncoded(Conversion& run, const ConversionStream& stream, const Core::Property& description, Kind kind)
{
    if (stream.copy) {
        AddCopy(run, stream, kind);
        return;
    }
    const bool video = kind == MediaStreamParameters::KIND_VIDEO;
    Route route;
    MediaInput& input = SourceOf(run, stream, route.source);
    const MediaStreamParameters parameters = ParametersOf(input, stream, kind);
    const Core::Property& codec =
        description[video ? Conf::IPreset::KEY_FILTER_VIDEO_CODEC : Conf::IPreset::KEY_FILTER_AUDIO_CODEC];
    const std::string codecId = codec[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    route.encoder = std::make_unique<MediaEncoder>(codecId, SoftwareEncoderOf(codecId));
    CheckContainerTakes(run, route.encoder->GetCodecId());
    CheckDecoder(parameters, stream);
    route.stream = static_cast<int>(stream.streamIndex);
    route.decoder = std::make_unique<MediaDecoder>(input, route.stream, run.request.threads);

    FilterGraphBuilder builder;
    MediaEncoder::Settings settings;
    if (video) {
        FilterGraphBuilder::VideoSettings filters;
        filters.width = parameters.width;
        filters.height = parameters.height;
        filters.pixelFormat = parameters.pixelFormat;
        filters.pixelAspect = parameters.pixelAspect;
        filters.frameRate = parameters.frameRate;
        filters.filters = Filters(description, stream);
        filters.trimStart = run.request.cutStart;
        filters.trimEnd = run.request.cutEnd;
        filters.deinterlaceMethod = run.request.autoDeinterlace ? run.request.deinterlaceMethod : "";
        filters.captions = run.request.captions;
        filters.watermarkPicture = run.request.watermarkPicture;
        filters.pixelFormats = route.encoder->GetPixelFormats();
        filters.frameRates = route.encoder->GetFrameRates();
        route.graph = builder.BuildVideo(filters);
        const Core::Ratio rate = route.graph->GetFrameRate();
        const double perSecond = rate.numerator > 0 ? static_cast<double>(rate.numerator) / rate.denominator : 30.0;
        settings.bitrate = Bitrate(codec, route.graph->GetWidth() * route.graph->GetHeight() * perSecond /
                                              kReferencePixelRate);
    } else {
        FilterGraphBuilder::AudioSettings filters;
        filters.sampleRate = parameters.sampleRate;
        filters.sampleFormat = parameters.sampleFormat;
        filters.channelLayout = parameters.channelLayout;
        filters.channels = parameters.channels;
        filters.trimStart = run.request.cutStart;
        filters.trimEnd = run.request.cutEnd;
        filters.sampleFormats = route.encoder->GetSampleFormats();
        filters.sampleRates = route.encoder->GetSampleRates();
        filters.channelLayouts = route.encoder->GetChannelLayouts();
        route.graph = builder.BuildAudio(filters);
        settings.bitrate = Bitrate(codec, route.graph->GetChannels() / kReferenceChannels);
    }
    settings.threads = run.request.threads;
    settings.globalHeader = run.output->TakesGlobalHeaders();
    route.encoder->Open(*route.graph, settings);
    if (!video && route.encoder->GetFrameSize() > 0)
        route.graph->SetAudioFrameSize(route.encoder->GetFrameSize());
    route.output = run.output->AddStream(*route.encoder, parameters.metadata);
    run.routes.push_back(std::move(route));
}

bool IsTextSubtitle(const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    return codec && (codec->props & AV_CODEC_PROP_TEXT_SUB);
}

// Text subtitles are copied when the container takes them as they are and nothing is cut, else converted into
// the first text codec it takes; bitmap subtitles can only be copied.
void AddSubtitles(Conversion& run, const ConversionStream& stream)
{
    Route route;
    MediaInput& input = SourceOf(run, stream, route.source);
    const MediaStreamParameters parameters = ParametersOf(input, stream, MediaStreamParameters::KIND_SUBTITLE);
    const bool cut = run.request.cutStart != avTimeNone || run.request.cutEnd != avTimeNone;
    const bool text = IsTextSubtitle(parameters.codecName);
    if (run.output->TakesCodec(parameters.codecName) && (!text || !cut)) {
        AddCopy(run, stream, MediaStreamParameters::KIND_SUBTITLE);
        return;
    }
    std::vector<std::string> targets = {parameters.codecName, run.output->GetSubtitleCodec()};
    targets.insert(targets.end(), std::begin(kTextSubtitleCodecs), std::end(kTextSubtitleCodecs));
    const auto target = std::find_if(targets.begin(), targets.end(), [&run](const std::string& codec) {
        return !codec.empty() && IsTextSubtitle(codec) && run.output->TakesCodec(codec);
    });
    if (!text || target == targets.end())
        ThrowTranscodingError(UNSUPPORTED_STREAM_TYPE_BY_FORMAT, parameters.codecName,
                              "The container [" + run.request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER]
                                                      .GetString() +
                                  "] cannot store the subtitles [" + parameters.codecName + "] of the media file [" +
                                  stream.sourceFiles.front() + "]");
    route.stream = static_cast<int>(stream.streamIndex);
    route.subtitles =
        std::make_unique<SubtitleConverter>(input, route.stream, *target, run.request.cutStart, run.request.cutEnd);
    route.output = run.output->AddStream(*route.subtitles, parameters.metadata);
    run.routes.push_back(std::move(route));
}

void DrainEncoder(Conversion& run, Route& route)
{
    while (route.encoder->ReceivePacket(run.encoded))
        Report(run, run.output->WritePacket(run.encoded, route.output));
}

void DrainGraph(Conversion& run, Route& route)
{
    while (route.graph->ReceiveFrame(run.frame)) {
        // Output times start at the cut.
        if (run.request.cutStart != avTimeNone && run.frame.GetTime() != avTimeNone)
            run.frame.SetTime(run.frame.GetTime() - run.request.cutStart);
        route.encoder->SendFrame(run.frame);
        DrainEncoder(run, route);
    }
}

void DrainDecoder(Conversion& run, Route& route)
{
    while (route.decoder->ReceiveFrame(run.frame)) {
        route.graph->SendFrame(run.frame);
        DrainGraph(run, route);
    }
}

void Dispatch(Conversion& run, Route& route, MediaPacket& packet)
{
    if (route.decoder) {
        while (!route.decoder->SendPacket(packet))
            DrainDecoder(run, route);
        DrainDecoder(run, route);
    } else if (route.subtitles) {
        if (route.subtitles->Convert(packet, run.encoded))
            Report(run, run.output->WritePacket(run.encoded, route.output));
    } else {
        Report(run, run.output->WritePacket(packet, route.output));
    }
}

void Flush(Conversion& run, Route& route)
{
    if (!route.decoder)
        return;
    CheckStop(run);
    route.decoder->SendEnd();
    DrainDecoder(run, route);
    route.graph->SendEnd();
    DrainGraph(run, route);
    route.encoder->SendEnd();
    DrainEncoder(run, route);
}

bool HasMediaRoutes(const Conversion& run, std::size_t source)
{
    return std::any_of(run.routes.begin(), run.routes.end(),
                       [source](const Route& route) { return route.source == source && !route.subtitles; });
}

// Sources of subtitles alone (a subtitle file) are small: they are read first, so that the interleaving of the
// output never waits for them.
std::vector<std::size_t> ReadingOrder(const Conversion& run)
{
    std::vector<std::size_t> order(run.sources.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_partition(order.begin(), order.end(),
                          [&run](std::size_t source) { return !HasMediaRoutes(run, source); });
    return order;
}

[[noreturn]] void ThrowSourceError(const Conversion& run, std::size_t source, const Core::IOException& error)
{
    if (run.stop.load())
        ThrowAborted(run.request);
    std::string files;
    for (const std::string& file : run.sourceFiles[source])
        files += (files.empty() ? "" : " + ") + file;
    ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "",
                          "Cannot convert the media file [" + files + "] into [" + run.request.outputPath +
                              "]: " + error.what());
}

// Reads the source to its end, each packet into its route, from the cut's start.
void ReadSource(Conversion& run, std::size_t source)
{
    MediaInput& input = *run.sources[source];
    try {
        if (run.request.cutStart != avTimeNone && run.request.cutStart > 0 && HasMediaRoutes(run, source))
            input.Seek(run.request.cutStart);
        while (true) {
            CheckStop(run);
            if (!input.ReadPacket(run.packet))
                break;
            const int stream = run.packet.GetStreamIndex();
            const auto route = std::find_if(run.routes.begin(), run.routes.end(), [source, stream](const Route& r) {
                return r.source == source && r.stream == stream;
            });
            if (route != run.routes.end())
                Dispatch(run, *route, run.packet);
        }
    } catch (const Core::IOException& error) {
        ThrowSourceError(run, source, error);
    }
}

avTime DurationOf(const Conversion& run)
{
    // A subtitle file's last line says nothing of the movie's length.
    avTime media = avTimeNone;
    for (std::size_t source = 0; source < run.sources.size(); ++source) {
        if (HasMediaRoutes(run, source))
            media = std::max(media, run.sources[source]->GetDuration());
    }
    const avTime start = run.request.cutStart == avTimeNone ? 0 : run.request.cutStart;
    avTime end = run.request.cutEnd == avTimeNone ? media : run.request.cutEnd;
    if (media != avTimeNone && end != avTimeNone)
        end = std::min(end, media);
    return end == avTimeNone ? 0 : end - start;
}

void Convert(Conversion& run)
{
    const ConversionRequest& request = run.request;
    if (!request.preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A conversion needs a preset")));
    if (request.cutStart != avTimeNone && request.cutEnd != avTimeNone && request.cutEnd <= request.cutStart)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "The cut of [" + request.outputPath + "] ends at [" + std::to_string(request.cutEnd) +
                                  "] before it starts at [" + std::to_string(request.cutStart) + "]");
    const std::vector<Core::Property> video = Descriptions(*request.preset, Conf::IPreset::STREAM_TYPE_VIDEO);
    const std::vector<Core::Property> audio = Descriptions(*request.preset, Conf::IPreset::STREAM_TYPE_AUDIO);
    // A preset without a video description makes an audio file: the source's pictures are not wanted.
    const std::size_t videoCount = video.empty() ? 0 : request.videoStreams.size();
    const std::size_t audioCount = audio.empty() ? 0 : request.audioStreams.size();
    if (video.empty() && !audio.empty() && request.audioStreams.empty())
        ThrowTranscodingError(NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, "",
                              "The preset [" + request.preset->GetId() + "] makes audio, and [" + request.outputPath +
                                  "] has no audio source");
    if (videoCount + audioCount + request.subtitleStreams.size() == 0)
        ThrowTranscodingError(NO_ELIGIBLE_STREAMS, "",
                              "Nothing of the sources of [" + request.outputPath + "] goes into the preset [" +
                                  request.preset->GetId() + "]");

    const std::atomic<bool>& stop = run.stop;
    run.output = std::make_unique<MediaOutput>(
        request.outputPath, request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString(),
        [&stop] { return stop.load(); });
    for (std::size_t i = 0; i < videoCount; ++i)
        AddEncoded(run, request.videoStreams[i], DescriptionFor(video, i), MediaStreamParameters::KIND_VIDEO);
    for (std::size_t i = 0; i < audioCount; ++i)
        AddEncoded(run, request.audioStreams[i], DescriptionFor(audio, i), MediaStreamParameters::KIND_AUDIO);
    for (const ConversionStream& stream : request.subtitleStreams)
        AddSubtitles(run, stream);
    run.duration = DurationOf(run);
    if (request.cutStart != avTimeNone && run.duration <= 0)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "The cut of [" + request.outputPath + "] starts at [" + std::to_string(request.cutStart) +
                                  "], after the end of its sources");
    run.output->Open();

    for (std::size_t source : ReadingOrder(run))
        ReadSource(run, source);
    for (Route& route : run.routes) {
        try {
            Flush(run, route);
        } catch (const Core::IOException& error) {
            ThrowSourceError(run, route.source, error);
        }
    }
    CheckStop(run);
    run.output->Finish();
    if (run.progress)
        run.progress(1.0);
}

} // namespace

MediaConverter::MediaConverter(const ConversionRequest& request) : m_request(request)
{
}

MediaConverter::~MediaConverter() = default;

void MediaConverter::Run(const ProgressCallback& progress, const std::atomic<bool>& stop)
{
    Conversion run(m_request, progress, stop);
    try {
        Convert(run);
    } catch (const TranscodingException&) {
        if (stop.load())
            ThrowAborted(m_request);
        throw;
    } catch (const Core::IOException& error) {
        // The media classes fail this way for the sources: opening, reading, decoding and filtering them.
        if (stop.load())
            ThrowAborted(m_request);
        ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "", std::string("Cannot convert into [") + m_request.outputPath +
                                                            "]: " + error.what());
    } catch (const std::bad_alloc&) {
        ThrowTranscodingError(OUT_OF_MEMORY, "", "Out of memory converting into [" + m_request.outputPath + "]");
    } catch (const std::exception& error) {
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "", std::string("Cannot convert into [") + m_request.outputPath +
                                                             "]: " + error.what());
    }
}

} // namespace Proc
} // namespace Ordane
