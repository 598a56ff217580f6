#include "Sdk/Pipeworks/StreamSettings.h"

#include "Sdk/Pipeworks/PresetStreams.h"

namespace Ordane {
namespace Proc {

FilterGraphBuilder::VideoSettings MakeVideoSettings(const ConversionRequest& request, const ConversionStream& stream,
                                                    const Core::Property& description,
                                                    const MediaStreamParameters& parameters, const StreamCut& cut)
{
    FilterGraphBuilder::VideoSettings filters;
    filters.width = parameters.width;
    filters.height = parameters.height;
    filters.pixelFormat = parameters.pixelFormat;
    filters.pixelAspect = parameters.pixelAspect;
    filters.frameRate = parameters.frameRate;
    filters.rotation = parameters.rotation;
    filters.colour = parameters.colour;
    filters.filters = StreamFilters(description, stream);
    filters.trimStart = cut.start;
    filters.trimEnd = cut.end;
    filters.deinterlaceMethod = request.autoDeinterlace ? request.deinterlaceMethod : "";
    filters.scan = parameters.scan;
    filters.captions = request.captions;
    filters.watermarkPicture = request.watermarkPicture;
    return filters;
}

FilterGraphBuilder::AudioSettings MakeAudioSettings(const MediaStreamParameters& parameters, const StreamCut& cut)
{
    FilterGraphBuilder::AudioSettings filters;
    filters.sampleRate = parameters.sampleRate;
    filters.sampleFormat = parameters.sampleFormat;
    filters.channelLayout = parameters.channelLayout;
    filters.channels = parameters.channels;
    filters.trimStart = cut.start;
    filters.trimEnd = cut.end;
    return filters;
}

} // namespace Proc
} // namespace Ordane
