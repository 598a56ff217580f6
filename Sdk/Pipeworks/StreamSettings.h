#pragma once

#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

// The one place where a request's stream becomes what FilterGraphBuilder builds from, so that the conversion and
// the preview give the same pictures and sound for the same request.

// A video stream of the request: the decoded pictures as the parameters tell them, the preset's description's
// filters (an empty description: none) then the stream's own, the request's deinterlacing, captions and watermark
// picture. What the consumer takes (pixel formats, rates) and the subtitles are the caller's.
FilterGraphBuilder::VideoSettings MakeVideoSettings(const ConversionRequest& request, const ConversionStream& stream,
                                                    const Core::Property& description,
                                                    const MediaStreamParameters& parameters, const StreamCut& cut);

// The settings with the decoded pictures as the parameters tell them (size, format, aspect, rate, turn, colour,
// scan): what changes when the pictures of a running stream do.
FilterGraphBuilder::VideoSettings WithPictures(FilterGraphBuilder::VideoSettings settings,
                                               const MediaStreamParameters& parameters);

// An audio stream: the decoded samples as the parameters tell them and the cut. What the consumer takes is the
// caller's.
FilterGraphBuilder::AudioSettings MakeAudioSettings(const MediaStreamParameters& parameters, const StreamCut& cut);

} // namespace Proc
} // namespace Ordane
