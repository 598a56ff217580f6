#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Layerwork/PlaybackOutputPinRegistrarBaseImpl.h"
#include "Sdk/Overseer/ICodecFactory.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/IIntermediatePinRegistrar.h"

namespace Ordane {
namespace Proc {

// Turns the request of one item (the graph builder's meta-graph) into the preview's running streams, with the
// conversion's settings for each stream (MakeVideoSettings, MakeAudioSettings), so that the preview shows what the
// conversion writes.
class Layerwork {
public:
    // The first video stream becomes DeinterlaceFilter -> SubtitleDrawerFilter (when the request has a subtitle
    // stream) -> PreviewOutputFilter, registered as the output video stream; the first audio stream a
    // ResampleFilter, the output audio stream. The intermediate registrar is told of the deinterlace filter, the
    // subtitle drawer, and the output filter as the resize and the apply-effects filter. Each source's files are
    // opened once; the video decoder is the first of the request's decoder policy's order (over the codec
    // factory's implementations) that opens.
    //
    // Throws Core::IOException when a source cannot be opened or read, std::runtime_error naming the filter and
    // FFmpeg's reason when a filter's graph cannot be built.
    static void Generate(const boost::intrusive_ptr<ICodecFactory>& codecFactory, const ConversionRequest& metaGraph,
                         const boost::intrusive_ptr<PlaybackOutputPinRegistrarBaseImpl>& outputRegistrar,
                         const boost::intrusive_ptr<IIntermediatePinRegistrar>& intermediateRegistrar);
};

} // namespace Proc
} // namespace Ordane
