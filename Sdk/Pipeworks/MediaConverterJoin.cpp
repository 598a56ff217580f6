#include "Sdk/Pipeworks/MediaConverter.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
}

#include "Core/Interfaces/AddStack.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/AutomaticBitrate.h"
#include "Sdk/Pipeworks/BoundedQueue.h"
#include "Sdk/Pipeworks/ChannelMix.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/ColourDescription.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/IFilterResize.h"
#include "Sdk/Pipeworks/MasteringMetadata.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaEncoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaOutput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/PresetStreams.h"
#include "Sdk/Pipeworks/StreamSettings.h"
#include "Sdk/Pipeworks/SubtitleConverter.h"
#include "Sdk/Pipeworks/TranscodingException.h"

namespace Ordane {
namespace Proc {

namespace {

// Text subtitle codecs tried, after the container's own, when it cannot take the source's.
const char* const kTextSubtitleCodecs[] = {"mov_text", "webvtt", "subrip", "ass"};

typedef MediaStreamParameters::Kind Kind;

// One encoded output stream. A join feeds it from each member in turn, scaled and resampled to what the first
// member's filter graph gave out. Its worker thread alone uses the encoder.
struct Track {
    bool video = false;
    std::unique_ptr<MediaEncoder> encoder;
    int output = 0;
    int width = 0;
    int height = 0;
    std::string pixelFormat;
    Core::Ratio frameRate{0, 1};
    int sampleRate = 0;
    std::string sampleFormat;
    std::uint64_t channelLayout = 0;
    // The colour every member's pictures are brought into where a join's members differ in transfer
    // (FilterGraphBuilder::JoinColour); untold otherwise.
    ColourDescription colour;
    BoundedQueue<std::unique_ptr<MediaFrame>> frames{MediaConverter::FRAME_QUEUE_LENGTH};
    std::thread worker;
};

// One source stream on its way into the output: copied or converted (subtitles) on the reading thread, or decoded
// and filtered by a worker thread of its own, which alone uses the decoder and graph, into a track.
struct Route {
    std::size_t source = 0;
    int stream = 0;
    int output = 0;
    std::unique_ptr<MediaDecoder> decoder;
    std::unique_ptr<FilterGraph> graph;
    Track* track = nullptr;
    // What the graph is built from again when the decoded frames change (as broadcast recordings do): the stream,
    // its preset description, and its parameters as the frames last told them. The worker's, once it runs.
    const ConversionStream* request = nullptr;
    Core::Property description;
    MediaStreamParameters parameters;
    std::unique_ptr<SubtitleConverter> subtitles;
    BoundedQueue<std::unique_ptr<MediaPacket>> packets{MediaConverter::PACKET_QUEUE_LENGTH};
    std::thread worker;
    // Output time up to which the route's frames reach: where the next join member starts. The worker's.
    avTime end = 0;
    // The durations of the packets read that tell no time, added up: where the reading is in a raw stream. The
    // reading thread's.
    avTime counted = 0;
};

// What one run works with. The thread of Run reads the sources, copies and converts subtitles and owns everything
// but what the workers own (above); the output's writes are serialised by outputMutex.
struct Conversion {
    Conversion(const ConversionRequest& request, const MediaConverter::ProgressCallback& progress,
               const std::atomic<bool>& stop, const MediaConverter::CodersCallback& opened,
               const MediaConverter::ReadCallback& read)
        : request(request), progress(progress), stop(stop), opened(opened), read(read)
    {
    }

    const ConversionRequest& request;
    const MediaConverter::ProgressCallback& progress;
    const std::atomic<bool>& stop;
    const MediaConverter::CodersCallback& opened;
    const MediaConverter::ReadCallback& read;
    std::vector<MediaConverter::Coder> coders;
    std::unique_ptr<MediaOutput> output;
    std::mutex outputMutex;
    std::vector<std::unique_ptr<Track>> tracks;
    // The segment being read (the request's own streams and cut, or a join member), its sources and routes.
    const ConversionSegment* segment = nullptr;
    std::vector<std::vector<std::string>> sourceFiles;
    std::vector<std::unique_ptr<MediaInput>> sources;
    std::vector<std::unique_ptr<Route>> routes;
    // Output time at which the segment starts.
    avTime offset = 0;
    // By video stream of a join: whether its members' pictures are of different transfers (HDR and SDR, PQ and
    // HLG), so that the output's colour is decided once for all of them.
    std::vector<bool> mixedTransfers;
    // Progress is the share of this span written, in output time; written is raised by any writer.
    avTime duration = 0;
    std::atomic<avTime> written{avTimeNone};
    double reported = 0;
    // The first failure of a worker; once aborting is set, every worker ends as soon as it can.
    std::mutex failureMutex;
    std::exception_ptr failure;
    std::atomic<bool> aborting{false};
    // What subtitle converters give, on the reading thread.
    MediaPacket encoded;
    // Signalled when something is written or a worker ends, so that the thread of Run reports progress while it
    // waits for the workers; guards the counts of running workers.
    std::mutex eventMutex;
    std::condition_variable event;
    int runningRoutes = 0;
    int runningTracks = 0;
};

// Counts a worker out when it ends, however it ends.
struct WorkerEnd {
    ~WorkerEnd()
    {
        {
            std::lock_guard<std::mutex> lock(run.eventMutex);
            --running;
        }
        run.event.notify_all();
    }

    Conversion& run;
    int& running;
};

// The output as failures name it: its final name, never the temporary file it may be written as.
const std::string& OutputName(const ConversionRequest& request)
{
    return request.outputName.empty() ? request.outputPath : request.outputName;
}

// The files of one source as failures name them: a DVD title's "a.vob + b.vob".
std::string FilesText(const std::vector<std::string>& files)
{
    std::string text;
    for (const std::string& file : files)
        text += (text.empty() ? "" : " + ") + file;
    return text;
}

// The sources of the segment's video and audio streams, each once, in their order.
std::vector<std::vector<std::string>> SourcesOf(const ConversionSegment& segment)
{
    std::vector<std::vector<std::string>> files;
    for (const auto* streams : {&segment.videoStreams, &segment.audioStreams}) {
        for (const ConversionStream& stream : *streams) {
            if (std::find(files.begin(), files.end(), stream.sourceFiles) == files.end())
                files.push_back(stream.sourceFiles);
        }
    }
    return files;
}

// The request's own streams and cut, which a join does not read.
ConversionSegment OwnSegment(const ConversionRequest& request)
{
    return {request.videoStreams, request.audioStreams, request.cutStart, request.cutEnd};
}

// The conversion of the segment as failures name it: "the conversion of [a.mp4] into [/out/a.mp3]".
std::string SegmentText(const ConversionRequest& request, const ConversionSegment& segment)
{
    std::string sources;
    for (const std::vector<std::string>& files : SourcesOf(segment))
        sources += (sources.empty() ? "" : ", ") + ("[" + FilesText(files) + "]");
    return "the conversion " + (sources.empty() ? "" : "of " + sources + " ") + "into [" + OutputName(request) + "]";
}

// The whole request as failures name it; a join by its output alone.
std::string ConversionText(const ConversionRequest& request)
{
    return request.join ? "the join into [" + OutputName(request) + "]" : SegmentText(request, OwnSegment(request));
}

[[noreturn]] void ThrowAborted(const ConversionRequest& request)
{
    ThrowTranscodingError(OPERATION_ABORTED, "", "The conversion into [" + OutputName(request) + "] was stopped");
}

// Runs a step of a stream's filter chain: a failure there is the conversion's own, not the source's, and keeps
// FFmpeg's reason.
template <class Step>
auto Filtering(const Conversion& run, const ConversionStream& stream, const Step& step) -> decltype(step())
{
    try {
        return step();
    } catch (const Core::IOException& error) {
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "Cannot filter the stream [" + std::to_string(stream.streamIndex) +
                                  "] of the media file [" + stream.sourceFiles.front() + "] into [" +
                                  OutputName(run.request) + "]: " + error.what());
    }
}

// A worker's failure ends the run with what the worker met.
void CheckStop(Conversion& run)
{
    if (run.stop.load())
        ThrowAborted(run.request);
    if (run.aborting.load()) {
        std::lock_guard<std::mutex> lock(run.failureMutex);
        if (run.failure)
            std::rethrow_exception(run.failure);
    }
}

// On the thread of Run.
void Report(Conversion& run)
{
    const avTime written = run.written.load();
    if (written == avTimeNone || run.duration <= 0 || !run.progress)
        return;
    const double share = std::min(1.0, static_cast<double>(written) / run.duration);
    if (share > run.reported) {
        run.reported = share;
        run.progress(share);
    }
}

// The encoder's bitrate by the codec's mode: automatic is the preset's bitrate scaled to the output (AutomaticBitrate).
long long Bitrate(const Core::Property& codec, long long automatic)
{
    const std::string mode = codec[Conf::IFormatCodec::TAG_BITRATE_MODE].GetString();
    if (mode == Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)
        return automatic;
    return mode == Conf::IFormatCodec::TAG_BITRATE_MODE_CBR ? codec[Conf::IFormatCodec::TAG_BITRATE].GetInt64() : 0;
}

// One source stream feeds one output stream: its packets are handed on, not copied.
void CheckRoutedOnce(const Conversion& run, std::size_t source, const ConversionStream& stream)
{
    const bool routed = std::any_of(run.routes.begin(), run.routes.end(), [&](const std::unique_ptr<Route>& route) {
        return route->source == source && route->stream == static_cast<int>(stream.streamIndex);
    });
    if (routed)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "The stream [" + std::to_string(stream.streamIndex) + "] of the media file [" +
                                  stream.sourceFiles.front() + "] is asked for twice");
}

std::unique_ptr<MediaInput> OpenSource(const Conversion& run, const std::vector<std::string>& files)
{
    if (files.empty())
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A stream of the conversion names no source file")));
    const std::atomic<bool>& stop = run.stop;
    MediaInput::Interrupt interrupt = [&stop] { return stop.load(); };
    auto input = files.size() == 1 ? std::make_unique<MediaInput>(files[0], interrupt)
                                   : std::make_unique<MediaInput>(files, interrupt);
    input->FindStreamInfo();
    return input;
}

MediaInput& SourceOf(Conversion& run, const ConversionStream& stream, std::size_t& index)
{
    const auto found = std::find(run.sourceFiles.begin(), run.sourceFiles.end(), stream.sourceFiles);
    index = static_cast<std::size_t>(found - run.sourceFiles.begin());
    if (found == run.sourceFiles.end()) {
        run.sources.push_back(OpenSource(run, stream.sourceFiles));
        run.sourceFiles.push_back(stream.sourceFiles);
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

std::string ContainerOf(const ConversionRequest& request)
{
    return request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString();
}

void CheckContainerTakes(const Conversion& run, const std::string& codecId)
{
    if (!run.output->TakesCodec(codecId))
        ThrowTranscodingError(UNSUPPORTED_CODEC_BY_FORMAT, codecId,
                              "The container [" + ContainerOf(run.request) + "] cannot store the codec [" + codecId +
                                  "]");
}

// The implementations to try for a codec, in the policy's order: ENCODER_NOT_EXISTS (DECODER_NOT_EXISTS) when
// this build has none, or none of those the policy allows works here; ALL_ENCODERS_DISABLED
// (ALL_DECODERS_DISABLED) when the policy disables every one.
std::vector<std::string> Candidates(const std::string& codecId, bool encoders, const IPolicyEx* policy,
                                    const std::string& where)
{
    const std::vector<std::string> all =
        encoders ? GetEncoderImplementations(codecId) : GetDecoderImplementations(codecId);
    const std::string coder = encoders ? "encoder" : "decoder";
    if (all.empty())
        ThrowTranscodingError(encoders ? ENCODER_NOT_EXISTS : DECODER_NOT_EXISTS, codecId,
                              "No " + coder + " of the codec [" + codecId + "]" + where + " in this build");
    const std::vector<std::string> allowed = OrderByPolicy(codecId, all, policy);
    if (allowed.empty())
        ThrowTranscodingError(encoders ? ALL_ENCODERS_DISABLED : ALL_DECODERS_DISABLED, codecId,
                              "Every " + coder + " of the codec [" + codecId + "]" + where + " is disabled");
    // A hardware coder without its device may open and fail only at the first packet: the probe decides first.
    std::vector<std::string> usable;
    std::copy_if(allowed.begin(), allowed.end(), std::back_inserter(usable),
                 encoders ? &IsEncoderUsable : &IsDecoderUsable);
    if (usable.empty())
        ThrowTranscodingError(encoders ? ENCODER_NOT_EXISTS : DECODER_NOT_EXISTS, codecId,
                              "No " + coder + " of the codec [" + codecId + "]" + where +
                                  " that the policy allows works on this machine");
    return usable;
}

// Makes something with each candidate in turn until one works: an implementation that fails to open (a hardware
// one without its device) passes the turn on. When none works, the first one's failure is what counts.
template <class Attempt>
void FirstThatOpens(const std::vector<std::string>& candidates, const Attempt& attempt)
{
    std::exception_ptr first;
    for (const std::string& implementation : candidates) {
        try {
            attempt(implementation);
            return;
        } catch (const TranscodingException&) {
            first = first ? first : std::current_exception();
        } catch (const Core::IOException&) {
            first = first ? first : std::current_exception();
        }
    }
    std::rethrow_exception(first);
}

// The part of the segment being read that is kept.
StreamCut CutOf(const Conversion& run)
{
    return StreamCut{run.segment->cutStart, run.segment->cutEnd};
}

// Pixel formats of one family: the same colour model, chroma sampling and depth ("yuv420p", "nv12", "yuvj420p").
bool SameFamily(const std::string& first, const std::string& second)
{
    const AVPixFmtDescriptor* a = av_pix_fmt_desc_get(av_get_pix_fmt(first.c_str()));
    const AVPixFmtDescriptor* b = av_pix_fmt_desc_get(av_get_pix_fmt(second.c_str()));
    return a && b && (a->flags & AV_PIX_FMT_FLAG_RGB) == (b->flags & AV_PIX_FMT_FLAG_RGB) &&
           (a->nb_components > 2) == (b->nb_components > 2) && a->log2_chroma_w == b->log2_chroma_w &&
           a->log2_chroma_h == b->log2_chroma_h && a->comp[0].depth == b->comp[0].depth;
}

// The preset's pixel format where the encoder takes it, else the encoder's own of its family (a hardware encoder's
// nv12 for yuv420p); an implementation with none of them is passed over, so that a 4:2:0 preset never becomes an
// RGB or 4:4:4 file that players refuse. Without a named format, whatever the encoder takes.
std::vector<std::string> PixelFormatsFor(const Core::Property& codec, const MediaEncoder& encoder,
                                         const std::string& implementation)
{
    const std::string named = codec[Conf::IFormatCodecVideo::TAG_PIXEL_FORMAT].GetString();
    const std::vector<std::string> taken = encoder.GetPixelFormats();
    if (named.empty())
        return taken;
    if (taken.empty() || std::find(taken.begin(), taken.end(), named) != taken.end())
        return {named};
    std::vector<std::string> family;
    std::copy_if(taken.begin(), taken.end(), std::back_inserter(family),
                 [&named](const std::string& format) { return SameFamily(format, named); });
    if (family.empty())
        ThrowTranscodingError(ENCODER_NOT_EXISTS, encoder.GetCodecId(),
                              "The encoder [" + implementation + "] takes no pixel format of the family of [" +
                                  named + "]");
    return family;
}

// The graph that gives out what the track's encoder was opened for: a later join member's, or one for frames that
// changed. Pictures are resized only when the chain would give out another size, so that they keep their shape.
std::unique_ptr<FilterGraph> GraphForTrack(const Conversion& run, const Track& track,
                                           const MediaStreamParameters& parameters,
                                           const Core::Property& description, const ConversionStream& stream)
{
    return Filtering(run, stream, [&] {
        FilterGraphBuilder builder;
        if (!track.video) {
            FilterGraphBuilder::AudioSettings filters = MakeAudioSettings(parameters, CutOf(run));
            filters.sampleFormats = {track.sampleFormat};
            filters.sampleRates = {track.sampleRate};
            if (track.channelLayout != 0)
                filters.channelLayouts = {track.channelLayout};
            return builder.BuildAudio(filters);
        }
        FilterGraphBuilder::VideoSettings filters = MakeVideoSettings(run.request, stream, description, parameters, CutOf(run));
        filters.pixelFormats = {track.pixelFormat};
        filters.outputColour = track.colour;
        if (track.frameRate.numerator > 0)
            filters.frameRates = {track.frameRate};
        std::unique_ptr<FilterGraph> graph = builder.BuildVideo(filters);
        if (graph->GetWidth() == track.width && graph->GetHeight() == track.height)
            return graph;
        Core::Property resize(IFilterResize::CLASS_ID);
        resize.CreateChildT(Conf::IFormatCodecVideo::TAG_WIDTH, static_cast<long long>(track.width));
        resize.CreateChildT(Conf::IFormatCodecVideo::TAG_HEIGHT, static_cast<long long>(track.height));
        filters.filters.push_back(resize);
        return builder.BuildVideo(filters);
    });
}

// Picks the encoder by the policy, opens it for the graph built for what it takes, and adds its output stream.
std::unique_ptr<Track> NewTrack(Conversion& run, Route& route, const MediaStreamParameters& parameters,
                                const Core::Property& description, const ConversionStream& stream,
                                const std::vector<std::string>& candidates, bool video, bool decideColour)
{
    const Core::Property& codec = CodecOf(description, video);
    const std::string codecId = codec[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    const long long presetBitrate = codec[Conf::IFormatCodec::TAG_BITRATE].GetInt64();
    auto track = std::make_unique<Track>();
    track->video = video;
    FirstThatOpens(candidates, [&](const std::string& implementation) {
        auto encoder = std::make_unique<MediaEncoder>(codecId, implementation);
        FilterGraphBuilder builder;
        MediaEncoder::Settings settings;
        if (video) {
            FilterGraphBuilder::VideoSettings filters = MakeVideoSettings(run.request, stream, description, parameters, CutOf(run));
            filters.pixelFormats = PixelFormatsFor(codec, *encoder, implementation);
            filters.frameRates = encoder->GetFrameRates();
            filters.leastSide = encoder->GetLeastSide();
            if (decideColour)
                filters.outputColour = FilterGraphBuilder::JoinColour(filters);
            route.graph = Filtering(run, stream, [&] { return builder.BuildVideo(filters); });
            // The frame rate asked for, as the size estimate has it: a frame made of each field of an interlaced
            // one holds no more picture than the source's frame did.
            settings.bitrate = Bitrate(codec, AutomaticVideoBitrate(presetBitrate, route.graph->GetWidth(),
                                                                    route.graph->GetHeight(),
                                                                    FilterGraphBuilder::FrameRateOf(filters)));
        } else {
            FilterGraphBuilder::AudioSettings filters = MakeAudioSettings(parameters, CutOf(run));
            filters.sampleFormats = encoder->GetSampleFormats();
            filters.sampleRates = encoder->GetSampleRates();
            filters.channelLayouts = encoder->GetChannelLayouts();
            route.graph = Filtering(run, stream, [&] { return builder.BuildAudio(filters); });
            settings.bitrate = Bitrate(codec, AutomaticAudioBitrate(presetBitrate, route.graph->GetChannels()));
        }
        settings.threads = run.request.threads;
        settings.globalHeader = run.output->TakesGlobalHeaders();
        // The graph passes the source's own times where it keeps its rate.
        const Core::Ratio& base = parameters.baseFrameRate;
        const Core::Ratio& average = parameters.frameRate;
        if (video && route.graph->GetFrameRate() == average && base.denominator > 0 && average.denominator > 0 &&
            base.numerator * average.denominator > average.numerator * base.denominator)
            settings.tickRate = base;
        encoder->Open(*route.graph, settings);
        track->encoder = std::move(encoder);
        run.coders.push_back({true, implementation, GetEncoderDevice(implementation)});
    });
    const FilterGraph& graph = *route.graph;
    if (video) {
        track->width = graph.GetWidth();
        track->height = graph.GetHeight();
        track->pixelFormat = graph.GetPixelFormat();
        track->frameRate = graph.GetFrameRate();
        if (decideColour)
            track->colour = graph.GetColour();
    } else {
        track->sampleRate = graph.GetSampleRate();
        track->sampleFormat = graph.GetSampleFormat();
        track->channelLayout = graph.GetChannelLayout();
        const std::uint64_t source = ChannelMix::LayoutOf(parameters.channelLayout, parameters.channels);
        if (track->channelLayout != source)
            LOG(INFO) << "The sound of the stream [" << stream.streamIndex << "] goes from the speakers ["
                      << ChannelMix::Name(source, parameters.channels) << "] to ["
                      << ChannelMix::Name(track->channelLayout, graph.GetChannels())
                      << "], which the encoder [" << run.coders.back().implementation << "] takes";
    }
    track->output = run.output->AddStream(*track->encoder, parameters.metadata);
    // Pictures that keep their high dynamic range keep how they were graded.
    if (video && graph.GetColour().IsHighDynamicRange())
        run.output->AddMasteringMetadata(track->output, MasteringMetadata::Read(*OpenSource(run, stream.sourceFiles),
                                                                                static_cast<int>(stream.streamIndex)));
    return track;
}

void AddCopy(Conversion& run, const ConversionStream& stream, Kind kind)
{
    auto route = std::make_unique<Route>();
    MediaInput& input = SourceOf(run, stream, route->source);
    const MediaStreamParameters parameters = ParametersOf(input, stream, kind);
    CheckContainerTakes(run, parameters.codecName);
    route->stream = static_cast<int>(stream.streamIndex);
    route->output = run.output->AddStream(input, route->stream, run.segment->cutStart, run.segment->cutEnd);
    run.routes.push_back(std::move(route));
}

// A stream decoded and encoded into a track: a new one on the first segment (copied streams have none), the
// track of that index on a later join member.
void AddEncoded(Conversion& run, const ConversionStream& stream, const Core::Property& description, Kind kind,
                std::size_t trackIndex)
{
    if (stream.copy && !run.request.join) {
        AddCopy(run, stream, kind);
        return;
    }
    const bool video = kind == MediaStreamParameters::KIND_VIDEO;
    const bool newTrack = trackIndex >= run.tracks.size();
    auto owned = std::make_unique<Route>();
    Route& route = *owned;
    MediaInput& input = SourceOf(run, stream, route.source);
    MediaStreamParameters parameters = ParametersOf(input, stream, kind);
    std::vector<std::string> encoders;
    if (newTrack) {
        const std::string codecId = CodecOf(description, video)[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
        encoders = Candidates(codecId, true, run.request.encoderPolicy.get(), "");
        CheckContainerTakes(run, codecId);
    }
    route.stream = static_cast<int>(stream.streamIndex);
    const std::vector<std::string> decoders =
        Candidates(parameters.codecName, false, run.request.decoderPolicy.get(),
                   " of the media file [" + stream.sourceFiles.front() + "]");
    FirstThatOpens(decoders, [&](const std::string& implementation) {
        route.decoder = std::make_unique<MediaDecoder>(input, route.stream, run.request.threads, implementation);
        run.coders.push_back({false, implementation, GetDecoderDevice(implementation)});
    });
    route.decoder->Describe(parameters);
    route.request = &stream;
    route.description = description;
    route.parameters = parameters;
    if (newTrack) {
        const bool decideColour = video && trackIndex < run.mixedTransfers.size() && run.mixedTransfers[trackIndex];
        run.tracks.push_back(NewTrack(run, route, parameters, description, stream, encoders, video, decideColour));
        route.track = run.tracks.back().get();
    } else {
        route.track = run.tracks[trackIndex].get();
        route.graph = GraphForTrack(run, *route.track, parameters, description, stream);
    }
    route.output = route.track->output;
    run.routes.push_back(std::move(owned));
}

bool IsTextSubtitle(const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    return codec && (codec->props & AV_CODEC_PROP_TEXT_SUB);
}

// Text subtitles are copied when the container takes them as they are and nothing is cut, else converted into
// the first text codec it takes; bitmap subtitles can only be copied. Subtitles that the container cannot store
// are left out (false): the rest of the file is worth having without them.
bool AddSubtitles(Conversion& run, const ConversionStream& stream)
{
    auto route = std::make_unique<Route>();
    MediaInput& input = SourceOf(run, stream, route->source);
    const MediaStreamParameters parameters = ParametersOf(input, stream, MediaStreamParameters::KIND_SUBTITLE);
    const bool cut = run.request.cutStart != avTimeNone || run.request.cutEnd != avTimeNone;
    const bool text = IsTextSubtitle(parameters.codecName);
    if (run.output->TakesCodec(parameters.codecName) && (!text || !cut)) {
        AddCopy(run, stream, MediaStreamParameters::KIND_SUBTITLE);
        return true;
    }
    std::vector<std::string> targets = {parameters.codecName, run.output->GetSubtitleCodec()};
    targets.insert(targets.end(), std::begin(kTextSubtitleCodecs), std::end(kTextSubtitleCodecs));
    const auto target = std::find_if(targets.begin(), targets.end(), [&run](const std::string& codec) {
        return !codec.empty() && IsTextSubtitle(codec) && run.output->TakesCodec(codec);
    });
    if (!text || target == targets.end()) {
        LOG(INFO) << "The container [" << ContainerOf(run.request) << "] cannot store the subtitles ["
                  << parameters.codecName << "] of the stream [" << stream.streamIndex << "] of the media file ["
                  << stream.sourceFiles.front() << "]: they are left out of [" << OutputName(run.request) << "]";
        return false;
    }
    route->stream = static_cast<int>(stream.streamIndex);
    route->subtitles =
        std::make_unique<SubtitleConverter>(input, route->stream, *target, run.request.cutStart, run.request.cutEnd);
    route->output = run.output->AddStream(*route->subtitles, parameters.metadata);
    run.routes.push_back(std::move(route));
    return true;
}

[[noreturn]] void ThrowSourceError(const Conversion& run, std::size_t source, const Core::IOException& error)
{
    if (run.stop.load())
        ThrowAborted(run.request);
    ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "",
                          "Cannot convert the media file [" + FilesText(run.sourceFiles[source]) + "] into [" +
                              OutputName(run.request) + "]: " + error.what());
}

// Writes a packet of an output stream from any thread.
void Write(Conversion& run, MediaPacket& packet, int output)
{
    std::lock_guard<std::mutex> lock(run.outputMutex);
    const avTime time = run.output->WritePacket(packet, output);
    if (time != avTimeNone && (run.written.load() == avTimeNone || time > run.written.load())) {
        run.written = time;
        run.event.notify_all();
    }
}

void DrainEncoder(Conversion& run, Track& track, MediaPacket& packet)
{
    while (track.encoder->ReceivePacket(packet))
        Write(run, packet, track.output);
}

// How long a filtered frame lasts in the output.
avTime FrameLength(const Track& track, const MediaFrame& frame)
{
    if (!track.video)
        return track.sampleRate > 0 ? static_cast<avTime>(frame.GetSamples()) * 1000000 / track.sampleRate : 0;
    return track.frameRate.numerator > 0
               ? static_cast<avTime>(1000000) * track.frameRate.denominator / track.frameRate.numerator
               : 0;
}

// Hands the graph's frames to the track, their times counted from the segment's cut and placed where the segment
// starts in the output.
void DrainGraph(Conversion& run, Route& route)
{
    const avTime cut = run.segment->cutStart == avTimeNone ? 0 : run.segment->cutStart;
    auto frame = std::make_unique<MediaFrame>();
    while (Filtering(run, *route.request, [&] { return route.graph->ReceiveFrame(*frame); })) {
        if (frame->GetTime() != avTimeNone) {
            frame->SetTime(frame->GetTime() - cut + run.offset);
            route.end = std::max(route.end, frame->GetTime() + FrameLength(*route.track, *frame));
        }
        // Refused only when the run is aborting.
        route.track->frames.Push(std::move(frame));
        frame = std::make_unique<MediaFrame>();
    }
}

// Gives out what the graph holds and builds it again for frames like this one.
void Rebuild(Conversion& run, Route& route, const MediaFrame& frame)
{
    Filtering(run, *route.request, [&] { route.graph->SendEnd(); });
    DrainGraph(run, route);
    frame.Describe(route.parameters);
    route.graph = GraphForTrack(run, *route.track, route.parameters, route.description, *route.request);
}

void DrainDecoder(Conversion& run, Route& route, MediaFrame& decoded)
{
    while (route.decoder->ReceiveFrame(decoded)) {
        if (!route.graph->Takes(decoded))
            Rebuild(run, route, decoded);
        Filtering(run, *route.request, [&] { route.graph->SendFrame(decoded); });
        DrainGraph(run, route);
    }
}

// Records the first failure and makes every worker end.
void Fail(Conversion& run, std::exception_ptr failure)
{
    std::lock_guard<std::mutex> lock(run.failureMutex);
    if (!run.failure)
        run.failure = failure;
    run.aborting = true;
}

bool Ending(const Conversion& run)
{
    return run.aborting.load() || run.stop.load();
}

// A route's worker: decodes and filters the packets the reading thread queues, to the end of its segment; the
// track's encoder goes on for the next join member.
void DecodeRoute(Conversion& run, Route& route)
{
    const WorkerEnd end{run, run.runningRoutes};
    try {
        MediaFrame decoded;
        std::unique_ptr<MediaPacket> packet;
        while (route.packets.Pop(packet) && !Ending(run)) {
            while (!route.decoder->SendPacket(*packet))
                DrainDecoder(run, route, decoded);
            DrainDecoder(run, route, decoded);
        }
        // On a stop or failure the queue below must still be aborted: the reading thread may wait for room in it.
        if (!Ending(run)) {
            route.decoder->SendEnd();
            DrainDecoder(run, route, decoded);
            Filtering(run, *route.request, [&] { route.graph->SendEnd(); });
            DrainGraph(run, route);
        }
    } catch (const Core::IOException& error) {
        try {
            ThrowSourceError(run, route.source, error);
        } catch (...) {
            Fail(run, std::current_exception());
        }
    } catch (...) {
        Fail(run, std::current_exception());
    }
    // The reading thread may wait for room in this queue.
    if (Ending(run))
        route.packets.Abort();
}

// A track's worker: encodes the frames of each segment in turn, and ends the stream when the last one is done.
void EncodeTrack(Conversion& run, Track& track)
{
    const WorkerEnd end{run, run.runningTracks};
    try {
        MediaPacket packet;
        std::unique_ptr<MediaFrame> frame;
        while (track.frames.Pop(frame) && !Ending(run)) {
            track.encoder->SendFrame(*frame);
            DrainEncoder(run, track, packet);
        }
        // On a stop or failure the queue below must still be aborted: a route's worker may wait for room in it.
        if (!Ending(run)) {
            track.encoder->SendEnd();
            DrainEncoder(run, track, packet);
        }
    } catch (...) {
        Fail(run, std::current_exception());
    }
    if (Ending(run))
        track.frames.Abort();
}

void Dispatch(Conversion& run, Route& route, std::unique_ptr<MediaPacket>& packet)
{
    if (route.decoder) {
        // Refused only when the run is aborting, which the reading loop sees next.
        route.packets.Push(std::move(packet));
    } else if (route.subtitles) {
        if (route.subtitles->Convert(*packet, run.encoded))
            Write(run, run.encoded, route.output);
    } else {
        Write(run, *packet, route.output);
    }
}

// Reports progress until the count of running workers is down to 0.
void WaitFor(Conversion& run, const int& running)
{
    std::unique_lock<std::mutex> lock(run.eventMutex);
    while (running > 0) {
        run.event.wait(lock);
        lock.unlock();
        Report(run);
        lock.lock();
    }
}

// Starts a worker, counted in running.
template <class Item>
void Start(Conversion& run, std::thread& worker, void (*body)(Conversion&, Item&), Item& item, int& running)
{
    {
        std::lock_guard<std::mutex> lock(run.eventMutex);
        ++running;
    }
    try {
        worker = std::thread(body, std::ref(run), std::ref(item));
    } catch (...) {
        std::lock_guard<std::mutex> lock(run.eventMutex);
        --running;
        throw;
    }
}

void Join(std::thread& worker)
{
    if (worker.joinable())
        worker.join();
}

// Ends every worker at once, their queued work dropped; on the thread of Run, also when it leaves by a failure.
void StopWorkers(Conversion& run)
{
    run.aborting = true;
    for (const std::unique_ptr<Route>& route : run.routes)
        route->packets.Abort();
    for (const std::unique_ptr<Track>& track : run.tracks)
        track->frames.Abort();
    for (const std::unique_ptr<Route>& route : run.routes)
        Join(route->worker);
    for (const std::unique_ptr<Track>& track : run.tracks)
        Join(track->worker);
}

bool HasMediaRoutes(const Conversion& run, std::size_t source)
{
    return std::any_of(run.routes.begin(), run.routes.end(), [source](const std::unique_ptr<Route>& route) {
        return route->source == source && !route->subtitles;
    });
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

// The routes of the source that must pass the segment's end before its reading stops: its video and audio ones.
// Subtitles may say nothing for a long while, so they are waited for only in a source of nothing else.
std::vector<Route*> RoutesToPass(const Conversion& run, std::size_t source)
{
    std::vector<Route*> media, all;
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->source != source)
            continue;
        all.push_back(route.get());
        if (run.sources[source]->GetStreamParameters(route->stream).kind != MediaStreamParameters::KIND_SUBTITLE)
            media.push_back(route.get());
    }
    return media.empty() ? all : media;
}

// Whether the route's packet lies past the cut's end: by its decoding time; in a stream that tells only when its
// packets are shown, or nothing (a raw H.264 stream: by the packets' durations counted from where the reading began),
// by that time a margin later.
bool PastTheEnd(const MediaInput& input, const MediaPacket& packet, Route& route, avTime cutEnd)
{
    const avTime decoded = input.GetPacketTime(packet);
    if (decoded != avTimeNone)
        return decoded >= cutEnd;
    avTime shown = input.GetPacketShowTime(packet);
    if (shown == avTimeNone) {
        shown = route.counted;
        route.counted += input.GetPacketDuration(packet);
    }
    return shown >= cutEnd + MediaConverter::REORDER_MARGIN;
}

// Reads the source, each packet into its route, from the cut's start; then tells its routes' workers that nothing
// follows. Packets come in decoding order and none is shown before it is decoded, so a route's first packet decoded at
// or after the cut's end and all that follow are cut away: the route has passed the end, gets nothing more, and the
// reading stops once every route to wait for has passed it.
void ReadSource(Conversion& run, std::size_t source)
{
    MediaInput& input = *run.sources[source];
    const avTime cutEnd = run.segment->cutEnd;
    std::vector<Route*> toPass = RoutesToPass(run, source);
    std::set<const Route*> passed;
    try {
        const avTime cutStart = run.segment->cutStart;
        if (cutStart != avTimeNone && cutStart > 0 && HasMediaRoutes(run, source))
            input.Seek(cutStart);
        while (cutEnd == avTimeNone || !toPass.empty()) {
            CheckStop(run);
            Report(run);
            auto packet = std::make_unique<MediaPacket>();
            if (!input.ReadPacket(*packet))
                break;
            const int stream = packet->GetStreamIndex();
            const avTime time = input.GetPacketTime(*packet);
            if (run.read)
                run.read(stream, time);
            const auto route = std::find_if(run.routes.begin(), run.routes.end(),
                                            [source, stream](const std::unique_ptr<Route>& r) {
                                                return r->source == source && r->stream == stream;
                                            });
            if (route == run.routes.end() || passed.count(route->get()))
                continue;
            if (cutEnd != avTimeNone && PastTheEnd(input, *packet, **route, cutEnd)) {
                passed.insert(route->get());
                (*route)->packets.Close();
                toPass.erase(std::remove(toPass.begin(), toPass.end(), route->get()), toPass.end());
                continue;
            }
            Dispatch(run, **route, packet);
        }
    } catch (const Core::IOException& error) {
        ThrowSourceError(run, source, error);
    }
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->source == source)
            route->packets.Close();
    }
}

// The kept part of media of that length (avTimeNone: unknown).
avTime CutSpan(const ConversionSegment& segment, avTime media)
{
    const avTime start = segment.cutStart == avTimeNone ? 0 : segment.cutStart;
    avTime end = segment.cutEnd == avTimeNone ? media : segment.cutEnd;
    if (media != avTimeNone && end != avTimeNone)
        end = std::min(end, media);
    return end == avTimeNone ? 0 : end - start;
}

avTime DurationOf(const Conversion& run)
{
    // A subtitle file's last line says nothing of the movie's length.
    avTime media = avTimeNone;
    for (std::size_t source = 0; source < run.sources.size(); ++source) {
        if (HasMediaRoutes(run, source))
            media = std::max(media, run.sources[source]->GetDuration());
    }
    return CutSpan(*run.segment, media);
}

// The kept length of a join member, from its files' headers, for the progress of the whole join.
avTime MemberDuration(const Conversion& run, const ConversionSegment& member)
{
    avTime media = avTimeNone;
    for (const std::vector<std::string>& input : SourcesOf(member))
        media = std::max(media, OpenSource(run, input)->GetDuration());
    return CutSpan(member, media);
}

void CheckCut(const ConversionRequest& request, const ConversionSegment& segment)
{
    if (segment.cutStart != avTimeNone && segment.cutEnd != avTimeNone && segment.cutEnd <= segment.cutStart)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "In " + SegmentText(request, segment) + ", the cut ends at [" +
                                  std::to_string(segment.cutEnd) + "] before it starts at [" +
                                  std::to_string(segment.cutStart) + "]");
}

// Every member must give the output the same streams: some with video and some without, or a video preset
// without any video, has no consistent result.
void CheckJoin(const ConversionRequest& request, bool videoPreset, bool audioPreset)
{
    const std::vector<ConversionSegment>& members = request.joinMembers;
    if (members.size() < 2)
        ThrowTranscodingError(NOT_ENOUGH_FILES_FOR_JOIN, "",
                              "[" + OutputName(request) + "] joins " + std::to_string(members.size()) +
                                  " file(s); a join needs two or more");
    const auto consistent = [&members](const std::vector<ConversionStream> ConversionSegment::*streams) {
        return std::all_of(members.begin(), members.end(), [&](const ConversionSegment& member) {
            return (member.*streams).size() == (members.front().*streams).size();
        });
    };
    if (videoPreset) {
        if (!consistent(&ConversionSegment::videoStreams))
            ThrowTranscodingError(INCONSISTENT_VIDEO_STREAMS_FOR_JOIN, "",
                                  "The files joined into [" + OutputName(request) +
                                      "] do not all have the same video streams");
        if (members.front().videoStreams.empty())
            ThrowTranscodingError(NO_VIDEO_STREAMS_FOR_VIDEO_JOIN, "",
                                  "None of the files joined into [" + OutputName(request) + "] has video");
    }
    if (audioPreset) {
        if (!consistent(&ConversionSegment::audioStreams))
            ThrowTranscodingError(INCONSISTENT_AUDIO_STREAMS_FOR_JOIN, "",
                                  "The files joined into [" + OutputName(request) +
                                      "] do not all have the same audio streams");
        if (!videoPreset && members.front().audioStreams.empty())
            ThrowTranscodingError(NO_AUDIO_STREAMS_FOR_AUDIO_JOIN, "",
                                  "None of the files joined into [" + OutputName(request) + "] has audio");
    }
    for (const ConversionSegment& member : members)
        CheckCut(request, member);
}

// By video stream, whether the join's members differ in transfer: SDR (any, or untold), PQ or HLG.
std::vector<bool> MixedTransfers(const Conversion& run, std::size_t videoCount)
{
    std::vector<bool> mixed(videoCount, false);
    for (std::size_t i = 0; i < videoCount; ++i) {
        std::set<std::string> transfers;
        for (const ConversionSegment& member : run.request.joinMembers) {
            const ConversionStream& stream = member.videoStreams[i];
            const std::unique_ptr<MediaInput> input = OpenSource(run, stream.sourceFiles);
            // A stream that is missing fails with its own message when the member is routed.
            if (static_cast<int>(stream.streamIndex) >= input->GetStreamCount())
                continue;
            const ColourDescription colour = input->GetStreamParameters(static_cast<int>(stream.streamIndex)).colour;
            transfers.insert(colour.IsHighDynamicRange() ? colour.transfer : std::string());
        }
        mixed[i] = transfers.size() > 1;
    }
    return mixed;
}

// Opens the segment's sources and routes its streams; the first segment makes the tracks.
void SetUpSegment(Conversion& run, const ConversionSegment& segment, const std::vector<Core::Property>& video,
                  const std::vector<Core::Property>& audio)
{
    run.segment = &segment;
    run.routes.clear();
    run.sources.clear();
    run.sourceFiles.clear();
    const std::size_t videoCount = video.empty() ? 0 : segment.videoStreams.size();
    const std::size_t audioCount = audio.empty() ? 0 : segment.audioStreams.size();
    for (std::size_t i = 0; i < videoCount; ++i)
        AddEncoded(run, segment.videoStreams[i], DescriptionFor(video, i), MediaStreamParameters::KIND_VIDEO, i);
    for (std::size_t i = 0; i < audioCount; ++i)
        AddEncoded(run, segment.audioStreams[i], DescriptionFor(audio, i), MediaStreamParameters::KIND_AUDIO,
                   videoCount + i);
}

// The tags and cover pictures of the source of the first video or audio stream, which the output stands for.
void AddMainSourceExtras(Conversion& run)
{
    const MediaInput& main = *run.sources[run.routes.front()->source];
    run.output->CopyMetadata(main);
    run.output->AddCoverPictures(main);
}

// Styled subtitles name fonts that their file carries as attachments; the subtitles that go into the output are
// those of the streams given.
void AddSubtitleAttachments(Conversion& run, const std::vector<const ConversionStream*>& subtitles)
{
    std::set<std::size_t> sources;
    for (const ConversionStream* stream : subtitles) {
        const auto found = std::find(run.sourceFiles.begin(), run.sourceFiles.end(), stream->sourceFiles);
        if (found != run.sourceFiles.end())
            sources.insert(static_cast<std::size_t>(found - run.sourceFiles.begin()));
    }
    for (std::size_t source : sources) {
        const int leftOut = run.output->AddAttachments(*run.sources[source]);
        if (leftOut > 0)
            LOG(INFO) << "The container [" << ContainerOf(run.request) << "] cannot store attached files: " << leftOut
                      << " of the media file [" << run.sourceFiles[source].front() << "] are left out of ["
                      << OutputName(run.request) << "]";
    }
}

void ReportCoders(const Conversion& run)
{
    if (run.opened)
        run.opened(run.coders);
}

// Decoding, filtering and encoding run on workers of their own, so that each stage keeps a core busy; the bounded
// queues between them keep the memory a run takes small.
void ReadSegment(Conversion& run)
{
    for (const std::unique_ptr<Track>& track : run.tracks) {
        if (!track->worker.joinable())
            Start(run, track->worker, &EncodeTrack, *track, run.runningTracks);
    }
    for (const std::unique_ptr<Route>& route : run.routes) {
        if (route->decoder)
            Start(run, route->worker, &DecodeRoute, *route, run.runningRoutes);
    }
    for (std::size_t source : ReadingOrder(run))
        ReadSource(run, source);
    WaitFor(run, run.runningRoutes);
    for (const std::unique_ptr<Route>& route : run.routes)
        Join(route->worker);
    // The workers read the offset until they end.
    for (const std::unique_ptr<Route>& route : run.routes)
        run.offset = std::max(run.offset, route->end);
    CheckStop(run);
}

[[noreturn]] void ThrowNothingEligible(const ConversionRequest& request)
{
    ThrowTranscodingError(NO_ELIGIBLE_STREAMS, "",
                          "Nothing goes into the preset [" + request.preset->GetId() + "] in " +
                              SegmentText(request, request.join ? request.joinMembers.front() : OwnSegment(request)));
}

void ConvertAll(Conversion& run)
{
    const ConversionRequest& request = run.request;
    if (!request.preset)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A conversion needs a preset")));
    const std::vector<Core::Property> video = StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_VIDEO);
    const std::vector<Core::Property> audio = StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_AUDIO);
    const ConversionSegment own = OwnSegment(request);
    if (request.join) {
        CheckJoin(request, !video.empty(), !audio.empty());
    } else {
        CheckCut(request, own);
        // A preset without a video description makes an audio file: the source's pictures are not wanted.
        if (video.empty() && !audio.empty() && request.audioStreams.empty())
            ThrowTranscodingError(NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, "",
                                  "The preset [" + request.preset->GetId() + "] makes audio, and " +
                                      SegmentText(request, own) + " has no audio source");
    }
    const ConversionSegment& first = request.join ? request.joinMembers.front() : own;
    const std::size_t videoCount = video.empty() ? 0 : first.videoStreams.size();
    const std::size_t audioCount = audio.empty() ? 0 : first.audioStreams.size();
    const std::size_t subtitleCount = request.join ? 0 : request.subtitleStreams.size();
    if (videoCount + audioCount + subtitleCount == 0)
        ThrowNothingEligible(request);

    const std::atomic<bool>& stop = run.stop;
    const std::string container = ContainerOf(request);
    run.output = std::make_unique<MediaOutput>(
        request.outputPath, container, [&stop] { return stop.load(); }, OutputName(request));
    const std::size_t mediaCount = videoCount + audioCount;
    // Told before any source is read: the muxer would refuse the second stream only at the header.
    if (mediaCount > 1 && run.output->HoldsOneStream())
        ThrowTranscodingError(TOO_MANY_STREAMS_FOR_FORMAT, "",
                              "The container [" + container + "] holds one audio or video stream, and " +
                                  SegmentText(request, first) + " is given " + std::to_string(mediaCount) +
                                  ": keep only one of them enabled");
    if (request.join)
        run.mixedTransfers = MixedTransfers(run, videoCount);
    SetUpSegment(run, first, video, audio);
    ReportCoders(run);
    std::vector<const ConversionStream*> subtitles;
    for (std::size_t i = 0; i < subtitleCount; ++i) {
        if (AddSubtitles(run, request.subtitleStreams[i]))
            subtitles.push_back(&request.subtitleStreams[i]);
    }
    if (mediaCount + subtitles.size() == 0)
        ThrowNothingEligible(request);
    if (mediaCount > 0)
        AddMainSourceExtras(run);
    if (!subtitles.empty())
        AddSubtitleAttachments(run, subtitles);
    run.duration = DurationOf(run);
    if (first.cutStart != avTimeNone && run.duration <= 0)
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "In " + SegmentText(request, first) + ", the cut starts at [" +
                                  std::to_string(first.cutStart) + "], after the end of its sources");
    for (std::size_t i = 1; request.join && i < request.joinMembers.size(); ++i)
        run.duration += MemberDuration(run, request.joinMembers[i]);
    run.output->Open();

    ReadSegment(run);
    for (std::size_t i = 1; request.join && i < request.joinMembers.size(); ++i) {
        SetUpSegment(run, request.joinMembers[i], video, audio);
        ReportCoders(run);
        ReadSegment(run);
    }
    for (const std::unique_ptr<Track>& track : run.tracks)
        track->frames.Close();
    WaitFor(run, run.runningTracks);
    for (const std::unique_ptr<Track>& track : run.tracks)
        Join(track->worker);
    CheckStop(run);
    run.output->Finish();
    if (run.progress)
        run.progress(1.0);
}

void Convert(Conversion& run)
{
    try {
        ConvertAll(run);
    } catch (...) {
        StopWorkers(run);
        std::exception_ptr failure;
        {
            std::lock_guard<std::mutex> lock(run.failureMutex);
            failure = run.failure;
        }
        // What a worker met is the cause; the reading thread only saw the run end.
        if (failure)
            std::rethrow_exception(failure);
        throw;
    }
}

} // namespace

MediaConverter::MediaConverter(const ConversionRequest& request) : m_request(request)
{
}

MediaConverter::~MediaConverter() = default;

void MediaConverter::Run(const ProgressCallback& progress, const std::atomic<bool>& stop,
                         const CodersCallback& opened, const ReadCallback& read)
{
    Conversion run(m_request, progress, stop, opened, read);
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
        ThrowTranscodingError(SOURCE_FILE_IO_ERROR, "",
                              "Cannot complete " + ConversionText(m_request) + ": " + error.what());
    } catch (const std::bad_alloc&) {
        ThrowTranscodingError(OUT_OF_MEMORY, "", "Out of memory in " + ConversionText(m_request));
    } catch (const std::exception& error) {
        ThrowTranscodingError(TRANSCODING_EXCEPTION, "",
                              "Cannot complete " + ConversionText(m_request) + ": " + error.what());
    }
}

} // namespace Proc
} // namespace Ordane
