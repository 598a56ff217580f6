#pragma once

#include <cstdint>
#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Pipeworks/ColourDescription.h"

struct AVFilterContext;
struct AVFilterGraph;

namespace Ordane {
namespace Proc {

class FilterGraphBuilder;
class MediaEncoder;
class MediaFrame;

// A configured libavfilter chain of one stream, made by FilterGraphBuilder: frames go into its buffer source and
// come out of its buffer sink, in FFmpeg's send and receive rhythm. Frame times are MediaFrame times (microseconds)
// on both sides. Failures throw Ordane::Core::IOException. One thread at a time.
class FilterGraph {
public:
    ~FilterGraph();
    FilterGraph(const FilterGraph&) = delete;
    FilterGraph& operator=(const FilterGraph&) = delete;

    // Whether the frame is of the size and pixel format, or the sample rate, format and channels, that the chain
    // was built for: libavfilter cannot change them on the fly, so other frames need a chain of their own.
    bool Takes(const MediaFrame& frame) const;
    // Hands a frame to the chain; the frame is left empty.
    void SendFrame(MediaFrame& frame);
    // Tells the chain that no frame follows, so that it gives out what it holds back. The frames end where the last
    // one starts, or one frame of a changed rate after the first, whichever is later: so that the rate's stage
    // keeps a lone picture (a photo) and a clip keeps its frames.
    void SendEnd();
    // The next filtered frame; false when the chain needs more frames or has given out everything.
    bool ReceiveFrame(MediaFrame& frame);

    // What comes out, known once the graph is built. Video:
    int GetWidth() const;
    int GetHeight() const;
    // FFmpeg's pixel format name ("yuv420p").
    std::string GetPixelFormat() const;
    // 0/1 when the chain does not know the rate.
    Core::Ratio GetFrameRate() const;
    // Width of a pixel over its height; 0/1 when not told.
    Core::Ratio GetPixelAspect() const;
    // How the pictures' code values are to be read where the chain knows it: tone-mapped into BT.709, or with the
    // source's high dynamic range kept; else nothing is told.
    const ColourDescription& GetColour() const { return m_colour; }
    // Audio:
    int GetSampleRate() const;
    // FFmpeg's sample format name ("fltp").
    std::string GetSampleFormat() const;
    // A mask of speaker positions (Conf::ChannelLayout); 0 for an order that names no positions.
    std::uint64_t GetChannelLayout() const;
    int GetChannels() const;

private:
    friend class FilterGraphBuilder;
    friend class MediaEncoder;

    FilterGraph() = default;
    // Throws IOException naming the action and FFmpeg's error text.
    [[noreturn]] static void Fail(const std::string& action, int error);

    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;  // owned by the graph
    AVFilterContext* m_sink = nullptr;    // owned by the graph
    ColourDescription m_colour;
    // What the frames sent so far span at least, in microseconds from the first one's time; 0 for any.
    avTime m_leastSpan = 0;
    avTime m_firstTime = avTimeNone;
    avTime m_lastTime = avTimeNone;
};

} // namespace Proc
} // namespace Ordane
