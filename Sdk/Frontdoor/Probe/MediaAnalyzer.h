#pragma once

#include <string>

#include "Sdk/Frontdoor/ExtractionResult.h"
#include "Sdk/Frontdoor/ProbeProtocol.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Proc {
class MediaInput;
}

namespace Frontdoor {

// The probe program's work: analyses one media source in this process into a MediaSourceInfo tree, with a preview
// picture when the request asks for one.
//
// A file must be a regular file (a pipe or device would never end) that libavformat opens and whose streams it can
// read, with an audio or video stream (a subtitle file: a subtitle stream) and all the media data its index names. A
// folder is a DVD: its longest title set (DvdFolder) is read as one input, and a title whose packets are scrambled
// is reported as copy protected. A stream's bitrate is the one its container states, else (for a lone audio or
// video stream) the whole input's, else the one measured from its packets.
class MediaAnalyzer {
public:
    // Packets of the preview's stream decoded at most, from the key frame before its position, to reach a picture
    // at that position: enough for ten seconds between key frames at 30 frames per second.
    static constexpr int PREVIEW_PACKET_LIMIT = 300;
    // Media time from the start over which the packets of a stream whose bitrate the container does not state
    // (Matroska, MPEG program streams) measure it: a film's first ten seconds, or the whole of a shorter source.
    static constexpr avTime BITRATE_SAMPLE = 10 * 1000000;
    // Packets read at most for it: ten seconds of 60 fps video with eight audio tracks of 48 kHz AAC.
    static constexpr int BITRATE_PACKET_LIMIT = 5000;

    explicit MediaAnalyzer(const ProbeProtocol::Request& request);

    // The answer to the request (ProbeProtocol): the tree, or the failure's status and reason.
    std::string Analyze() const;

private:
    // How an analysis fails; thrown inside and answered by Analyze.
    struct Failure {
        ExtractionResult::Status status;
        std::string reason;
    };

    Core::Property AnalyzeFile(long long size) const;
    Core::Property AnalyzeDvd() const;
    // The tree of an input whose streams have been read, after the checks that need no decoding.
    Core::Property Describe(const Proc::MediaInput& input, long long size) const;
    // Adds the preview picture to the tree when one is asked for and the input has a picture that decodes: the
    // picture as a conversion into 8-bit pictures shows it, turned upright and tone-mapped by the same filter chain
    // (FilterGraphBuilder), then letterboxed into the asked size.
    void AddPreview(Proc::MediaInput& input, Core::Property& tree) const;
    // Gives the tree's audio and video streams without a bitrate the one their packets over BITRATE_SAMPLE from the
    // start show; those it cannot tell stay without.
    static void AddMeasuredBitrates(Proc::MediaInput& input, Core::Property& tree);
    // Where the preview is taken, in an input of that duration.
    avTime PreviewPosition(avTime duration) const;

    const ProbeProtocol::Request m_request;
};

} // namespace Frontdoor
} // namespace Ordane
