/*
 * Builds the preview's filter chains from a conversion request and reports them to the two
 * registrars. Generate opens the sources first; GenerateVideo and GenerateAudio then chain their
 * filters, each built with the stream before it as input, and register the last one as the output
 * stream. A source that cannot be opened surfaces as Core::IOException, while the same exception
 * from building a filter is turned into std::runtime_error, so a caller can tell a bad file from a
 * bad graph.
 */
#include "Sdk/Layerwork/Layerwork.h"

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/CodecLookup.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/DeinterlaceFilter.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/PreviewOutputFilter.h"
#include "Sdk/Pipeworks/ResampleFilter.h"
#include "Sdk/Pipeworks/StreamSettings.h"
#include "Sdk/Pipeworks/SubtitleDrawerFilter.h"

namespace Ordane {
namespace Proc {

namespace {

// What the decoded sound stream gives out: packed signed 16-bit stereo at the stream's rate.
const std::uint64_t kStereo = 3;

// Builds a filter's first graph: a graph that cannot be built is a fault of the preview, not of the file.
template <class Filter>
Filter Built(const char* name, const std::function<Filter()>& make)
{
    // Only Core::IOException is converted; any other exception leaves make() unchanged.
    try {
        return make();
    } catch (const Core::IOException& error) {
        throw std::runtime_error(std::string("Cannot build the preview's filter [") + name + "]: " + error.what());
    }
}

// The video decoders to try: the policy's order over the factory's implementations; FFmpeg's default when there is
// nothing to choose.
std::vector<std::string> VideoDecoders(const ICodecFactory* factory, const ConversionRequest& request,
                                       const ConversionStream& stream)
{
    // This local input serves only to learn the codec's name, which is needed to choose a decoder
    // before the source is opened.
    MediaInput input(stream.sourceFiles);
    const int index = static_cast<int>(stream.streamIndex);
    // An index past the last stream still gives one default entry, which leaves the outcome to the
    // attempt in OpenSource.
    if (index >= input.GetStreamCount())
        return {std::string()};
    const std::string codec = input.GetStreamParameters(index).codecName;
    const std::vector<std::string> all =
        factory ? factory->GetDecoderImplementationList(codec, 0, 0) : GetDecoderImplementations(codec);
    const std::vector<std::string> ordered = OrderByPolicy(codec, all, request.decoderPolicy.get());
    // Like the early return, this gives at least one entry, as OpenSource needs one to try.
    return ordered.empty() ? std::vector<std::string>{std::string()} : ordered;
}

// Returns the first source that opens, trying the decoders in order. The list must not be empty:
// with no attempt made there would be no exception to rethrow at the end.
boost::intrusive_ptr<DecodedMediaSource> OpenSource(const std::vector<std::string>& files, int video, int audio,
                                                    const std::vector<std::string>& decoders)
{
    std::exception_ptr first;
    for (const std::string& decoder : decoders) {
        try {
            return DecodedMediaSource::Open(files, video, audio, decoder);
        } catch (const Core::IOException&) {
            // Keeps the failure of the decoder tried first, the preferred one; later failures are
            // dropped.
            first = first ? first : std::current_exception();
        }
    }
    std::rethrow_exception(first);
}

void GenerateVideo(const ConversionRequest& request, const DecodedMediaSource& source,
                   PlaybackOutputPinRegistrarBaseImpl& output, IIntermediatePinRegistrar& intermediate)
{
    // Needs at least one video stream, which Generate ensures by calling this only when it has
    // opened a video source.
    const ConversionStream& stream = request.videoStreams.front();
    const MediaStreamParameters& parameters = source.GetVideoParameters();
    // The preset's filters come in the stream's effects; the preview is never trimmed.
    FilterGraphBuilder::VideoSettings settings =
        MakeVideoSettings(request, stream, Core::Property(), parameters, StreamCut());
    // Only the first subtitle stream and its first file are used. A non-empty subtitleFile is what
    // brings in the drawer below.
    if (!request.subtitleStreams.empty() && !request.subtitleStreams.front().sourceFiles.empty()) {
        settings.subtitleFile = request.subtitleStreams.front().sourceFiles.front();
        settings.subtitleStream = static_cast<int>(request.subtitleStreams.front().streamIndex);
    }
    const auto deinterlace = Built<boost::intrusive_ptr<DeinterlaceFilter>>("DeinterlaceFilter", [&] {
        auto filter = DeinterlaceFilter::Create(source.GetVideoStream(), parameters, settings);
        // Prepare runs inside Built, so that a Core::IOException from it is also converted and
        // gets the filter's name.
        filter->Prepare();
        return filter;
    });
    intermediate.Register(boost::intrusive_ptr<IFilterDeinterlace>(deinterlace), 0);
    // The end of the chain so far: the deinterlacer, or the drawer once there is one. The output
    // filter is built on it the same way in both cases.
    boost::intrusive_ptr<VideoFilterStream> tap = deinterlace;
    if (!settings.subtitleFile.empty()) {
        const auto drawer = Built<boost::intrusive_ptr<SubtitleDrawerFilter>>("SubtitleDrawerFilter", [&] {
            auto filter = SubtitleDrawerFilter::Create(deinterlace, deinterlace->GetOutputParameters(), settings);
            filter->Prepare();
            return filter;
        });
        intermediate.Register(boost::intrusive_ptr<IFilterSubtitleDrawer>(drawer), 0);
        tap = drawer;
    }
    const auto effects = Built<boost::intrusive_ptr<PreviewOutputFilter>>("PreviewOutputFilter", [&] {
        auto filter = PreviewOutputFilter::Create(tap, tap->GetOutputParameters(), settings);
        filter->Prepare();
        return filter;
    });
    // The explicit casts choose the Register overloads, as this one object is registered in three
    // roles: resize, effects and output stream.
    intermediate.Register(boost::intrusive_ptr<IFilterResize>(effects), 0);
    intermediate.Register(boost::intrusive_ptr<IFilterApplyEffectsVideo>(effects), 0);
    output.Register(boost::intrusive_ptr<IStreamVideo>(effects));
}

void GenerateAudio(const ConversionRequest& request, const DecodedMediaSource& source,
                   PlaybackOutputPinRegistrarBaseImpl& output, IIntermediatePinRegistrar& intermediate)
{
    // Starts from the source's own parameters, so that the sample rate carries over; just the
    // format and the channels are replaced.
    MediaStreamParameters decoded = source.GetAudioParameters();
    decoded.sampleFormat = "s16";
    decoded.channels = 2;
    decoded.channelLayout = kStereo;
    const auto resample = Built<boost::intrusive_ptr<ResampleFilter>>("ResampleFilter", [&] {
        return ResampleFilter::Create(source.GetAudioStream(), decoded, request.audioStreams.front().effects);
    });
    intermediate.Register(boost::intrusive_ptr<IFilterResample>(resample), 0);
    output.Register(boost::intrusive_ptr<IStreamAudio>(resample));
}

} // namespace

void Layerwork::Generate(const boost::intrusive_ptr<ICodecFactory>& codecFactory, const ConversionRequest& metaGraph,
                         const boost::intrusive_ptr<PlaybackOutputPinRegistrarBaseImpl>& outputRegistrar,
                         const boost::intrusive_ptr<IIntermediatePinRegistrar>& intermediateRegistrar)
{
    // Checked before any file is opened, as both registrars are dereferenced further down.
    if (!outputRegistrar || !intermediateRegistrar)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("The preview graph needs both registrars")));
    const ConversionStream* video = metaGraph.videoStreams.empty() ? nullptr : &metaGraph.videoStreams.front();
    const ConversionStream* audio = metaGraph.audioStreams.empty() ? nullptr : &metaGraph.audioStreams.front();
    boost::intrusive_ptr<DecodedMediaSource> videoSource;
    boost::intrusive_ptr<DecodedMediaSource> audioSource;
    if (video) {
        // The sound of the same files is read from the same source.
        const bool together = audio && audio->sourceFiles == video->sourceFiles;
        // An index of -1 leaves that kind of stream out. Video 0 and audio 1 of the same files
        // open once as (0, 1); with different files they open as (0, -1) and (-1, 1).
        videoSource = OpenSource(video->sourceFiles, static_cast<int>(video->streamIndex),
                                 together ? static_cast<int>(audio->streamIndex) : -1,
                                 VideoDecoders(codecFactory.get(), metaGraph, *video));
        if (together)
            audioSource = videoSource;
    }
    if (audio && !audioSource)
        audioSource = OpenSource(audio->sourceFiles, -1, static_cast<int>(audio->streamIndex), {std::string()});
    // Registration starts only after both sources are open, so a source that fails to open leaves
    // the registrars untouched.
    if (videoSource)
        GenerateVideo(metaGraph, *videoSource, *outputRegistrar, *intermediateRegistrar);
    if (audioSource)
        GenerateAudio(metaGraph, *audioSource, *outputRegistrar, *intermediateRegistrar);
}

} // namespace Proc
} // namespace Ordane
