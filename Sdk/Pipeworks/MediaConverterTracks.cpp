// MediaConverter's sources and tracks: each source stream routed into the output, copied, converted (subtitles)
// or decoded into the track of an encoder chosen by the policy, with the filter graph that feeds it.
#include "Sdk/Pipeworks/MediaConverterRun.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
}

#include "Core/Interfaces/AddStack.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Pipeworks/AutomaticBitrate.h"
#include "Sdk/Pipeworks/ChannelMix.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MasteringMetadata.h"
#include "Sdk/Pipeworks/PresetStreams.h"
#include "Sdk/Pipeworks/StreamSettings.h"

namespace Ordane {
namespace Proc {
namespace Converting {

namespace {

// Text subtitle codecs tried, after the container's own, when it cannot take the source's.
const char* const kTextSubtitleCodecs[] = {"mov_text", "webvtt", "subrip", "ass"};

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

bool IsTextSubtitle(const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(codecId.c_str());
    return codec && (codec->props & AV_CODEC_PROP_TEXT_SUB);
}

} // namespace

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

std::string ContainerOf(const ConversionRequest& request)
{
    return request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString();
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

} // namespace Converting
} // namespace Proc
} // namespace Ordane
