/*
 * Fills the filter graph's settings from a stream's parameters, its cut and the request.
 * MakeVideoSettings starts from WithPictures on empty settings and adds what the request and the
 * description decide. WithPictures also serves alone when the pictures change, since it overwrites
 * the picture fields and leaves the rest as they were.
 */
#include "Sdk/Pipeworks/StreamSettings.h"

#include "Sdk/Pipeworks/PresetStreams.h"

namespace Ordane {
namespace Proc {

FilterGraphBuilder::VideoSettings MakeVideoSettings(const ConversionRequest& request, const ConversionStream& stream,
                                                    const Core::Property& description,
                                                    const MediaStreamParameters& parameters, const StreamCut& cut)
{
    FilterGraphBuilder::VideoSettings filters = WithPictures({}, parameters);
    filters.filters = StreamFilters(description, stream);
    filters.trimStart = cut.start;
    filters.trimEnd = cut.end;
    // The request's method counts only while autoDeinterlace is on; otherwise the settings get an
    // empty one.
    filters.deinterlaceMethod = request.autoDeinterlace ? request.deinterlaceMethod : "";
    filters.captions = request.captions;
    filters.watermarkPicture = request.watermarkPicture;
    return filters;
}

// Works on its own copy, so a caller can keep one set of settings and derive from it again at each
// change of the pictures.
FilterGraphBuilder::VideoSettings WithPictures(FilterGraphBuilder::VideoSettings settings,
                                               const MediaStreamParameters& parameters)
{
    settings.width = parameters.width;
    settings.height = parameters.height;
    settings.pixelFormat = parameters.pixelFormat;
    settings.pixelAspect = parameters.pixelAspect;
    settings.frameRate = parameters.frameRate;
    settings.rotation = parameters.rotation;
    settings.colour = parameters.colour;
    settings.scan = parameters.scan;
    return settings;
}

FilterGraphBuilder::AudioSettings MakeAudioSettings(const MediaStreamParameters& parameters, const StreamCut& cut)
{
    // Fields that are not set below keep the defaults of AudioSettings.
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
