#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Pipeworks/ColourDescription.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

struct AVFilterContext;

namespace Ordane {
namespace Proc {

class FilterGraph;

// Turns a stream's filter descriptions into a libavfilter chain (FilterGraph), knowing nothing of who consumes the
// frames: the conversion hands it what its encoder takes, the preview what its renderer takes, so both get the
// same pictures. Every filter is made and set through the API (avfilter_graph_alloc_filter, av_opt_set*), never
// from a filter string, so no path or caption text is ever parsed as filter syntax.
//
// The video chain, in this fixed order:
//   buffer source
//   -> trim        (VideoSettings::trimStart/trimEnd)
//   -> deinterlace (VideoSettings::deinterlaceMethod, interlaced frames only: a stream stored as fields with the
//                   method as it is, one of unknown scan one frame per frame; progressive streams pass untouched)
//   -> upright     (VideoSettings::rotation: the stored pictures turned as they are shown, so that every effect
//                   after it works on what the user sees)
//   -> subtitles   (VideoSettings::subtitleFile/subtitleStream: a text subtitle stream drawn by libass; a bitmap
//                   one leaves the picture as it is, with a warning)
//   -> rotate      (IRotate of IFilterApplyEffectsVideo; the resize takes the turned size)
//   -> resize      (IFilterResize: scale to fit the size, pad the rest black, square pixels)
//   -> tone map    (VideoSettings::colour: PQ and HLG pictures for a consumer of 8-bit ones only, into BT.709;
//                   where VideoSettings::outputColour is told, every picture of another transfer into that one)
//   -> colour      (IEffectColorBalance of IFilterApplyEffectsVideo)
//   -> watermark   (IFilterWatermark with VideoSettings::watermarkPicture)
//   -> captions    (VideoSettings::captions)
//   -> frame rate  (IFilterFrameRate, snapped to the consumer's rates)
//   -> least size  (a picture smaller than a chroma sample of the consumer's formats, or than its least side,
//                   padded black at the centre)
//   -> whole chroma (an odd last column or line cropped when the consumer's formats subsample chroma)
//   -> buffer sink (the consumer's pixel formats; libavfilter converts to the nearest)
// Each effect stage is an Append* method (VideoEffectStages' for the picture effects) called from BuildVideo at its
// place in this order; it reads its own description from VideoSettings and adds its filters with Append (or Create
// and Link for a stage with a second input, such as a watermark picture).
//
// Audio: buffer source -> trim -> speakers (mixed into the layout ChannelMix::LayoutFor picks) -> buffer sink with the
// consumer's sample formats and rates and that layout, the resampling that needs inserted by libavfilter.
//
// Failures throw Ordane::Core::IOException naming the filter and FFmpeg's reason. One thread at a time.
class FilterGraphBuilder {
public:
    struct VideoSettings {
        // The decoded pictures: size, FFmpeg's pixel format name, pixel aspect (0/1: square), rate (0/1: unknown).
        int width = 0;
        int height = 0;
        std::string pixelFormat;
        Core::Ratio pixelAspect{0, 1};
        Core::Ratio frameRate{0, 1};
        // Degrees the pictures are turned clockwise to be shown (MediaStreamParameters::rotation).
        int rotation = 0;
        // How the decoded code values are to be read (MediaStreamParameters::colour).
        ColourDescription colour;
        // The colour that pictures of several sources in one stream (a join's, JoinColour) all leave in: an HDR
        // picture tone-mapped into an SDR one, an SDR picture carried into an HDR one at SDR white, one HDR transfer
        // into the other. Untold (no transfer): decided from the source and what the consumer takes.
        ColourDescription outputColour;
        // Filter descriptions, each named by its class id: the preset stream's, then the item's. Of each class the
        // last one counts.
        std::vector<Core::Property> filters;
        // Only frames from trimStart to before trimEnd (frame times) pass; avTimeNone leaves that side open.
        avTime trimStart = avTimeNone;
        avTime trimEnd = avTimeNone;
        // An FFmpeg deinterlacing filter ("yadif", "bwdif"); empty: none. It deinterlaces only what the scan and
        // each frame's flag say is interlaced, and makes a frame of each field only where the scan says fields.
        std::string deinterlaceMethod;
        MediaStreamParameters::Scan scan = MediaStreamParameters::SCAN_UNKNOWN;
        // The item's captions (ICaptionsSettings), an empty node for none; its watermark picture file, UTF-8.
        Core::Property captions;
        std::string watermarkPicture;
        // A subtitle stream drawn over the pictures: the file (UTF-8) and the stream's index among all its streams,
        // as libavformat numbers them; an empty file: none.
        std::string subtitleFile;
        int subtitleStream = -1;
        // What the consumer takes: pixel format names (empty: any), frame rates (empty: any; else the nearest).
        std::vector<std::string> pixelFormats;
        std::vector<Core::Ratio> frameRates;
        // The least width and height the consumer takes (MediaEncoder::GetLeastSide); 0: any.
        int leastSide = 0;
    };

    struct AudioSettings {
        // The decoded samples; a layout of 0 takes the usual layout of the channel count.
        int sampleRate = 0;
        std::string sampleFormat;
        std::uint64_t channelLayout = 0;
        int channels = 0;
        avTime trimStart = avTimeNone;
        avTime trimEnd = avTimeNone;
        // What the consumer takes; empty: any. libavfilter picks the nearest formats and rates to the source's;
        // the layout is ChannelMix::LayoutFor's.
        std::vector<std::string> sampleFormats;
        std::vector<int> sampleRates;
        std::vector<std::uint64_t> channelLayouts;
    };

    // One option of a filter, set through the AVOptions API: a text, a number, a ratio, or a list of ints (the
    // binary list options of the buffer sinks).
    struct Option {
        std::string name;
        std::variant<std::string, long long, double, Core::Ratio, std::vector<int>> value;
    };

    // The tone map's light of the SDR white, cd/m2 (zscale's nominal peak), and its curve: libavfilter's mobius
    // keeps the tones up to well below that white as they are and rolls off the highlights, where hable would
    // show a 100 cd/m2 white as a light grey.
    // The same light stands for the SDR white where an SDR picture is carried into an HDR one.
    static constexpr double SDR_WHITE_LUMINANCE = 100.0;
    static constexpr const char* TONE_MAP_CURVE = "mobius";

    // The colour of a join whose members' transfers differ, decided once from its first member's settings (what the
    // consumer takes included), as the first member decides the size and rate: that member's high dynamic range
    // where the consumer keeps it (takes pictures deeper than 8 bits), what it leaves untold that of HDR10 and HLG
    // pictures; else BT.709, as the tone map gives it.
    static ColourDescription JoinColour(const VideoSettings& first);

    FilterGraphBuilder() = default;
    FilterGraphBuilder(const FilterGraphBuilder&) = delete;
    FilterGraphBuilder& operator=(const FilterGraphBuilder&) = delete;

    // Whether the subtitles stage draws the settings' subtitle stream: a text subtitle stream of the file. Logs one
    // WARNING when the settings name a stream that is none; false without a file. Throws Core::IOException when
    // the file cannot be opened.
    static bool DrawsSubtitles(const VideoSettings& settings);

    std::unique_ptr<FilterGraph> BuildVideo(const VideoSettings& settings);
    std::unique_ptr<FilterGraph> BuildAudio(const AudioSettings& settings);

    // The rate the frame-rate stage gives the pictures: the description's (IFilterFrameRate), else the source's,
    // the nearest one the consumer takes; 0/1 when unknown. A deinterlacer that makes a frame of each field gives
    // out twice this when no other rate is asked for.
    static Core::Ratio FrameRateOf(const VideoSettings& settings);

    // The deinterlacers look at the lines around each one: a picture with a plane of fewer columns or lines
    // (bwdif's least; yadif's is 3 by 3) is left as it is.
    static constexpr int DEINTERLACE_MIN_COLUMNS = 3;
    static constexpr int DEINTERLACE_MIN_LINES = 4;

private:
    friend class VideoEffectStages;

    // The settings' subtitle stream as the subtitles filter counts it (among the file's subtitle streams), from one
    // opening of the file; -1 when DrawsSubtitles says no, with its WARNING.
    static long long SubtitleFilterIndex(const VideoSettings& settings);

    // Starts a graph whose chain ends at a new source filter of that kind ("buffer", "abuffer").
    void Begin(const std::string& source, const std::vector<Option>& options);
    // Ends the chain in a sink of that kind, configures the graph and hands it out.
    std::unique_ptr<FilterGraph> Finish(const std::string& sink, const std::vector<Option>& options);

    // A new filter of the graph, its options set and initialised, not yet linked.
    AVFilterContext* Create(const std::string& filter, const std::vector<Option>& options);
    // Links an output pad of one filter to an input pad of another.
    void Link(AVFilterContext* from, unsigned int output, AVFilterContext* to, unsigned int input);
    // Creates a filter, links the chain's end to its first input and makes its first output the chain's end.
    AVFilterContext* Append(const std::string& filter, const std::vector<Option>& options);

    void AppendTrim(const std::string& filter, avTime start, avTime end);
    void AppendDeinterlace(const VideoSettings& settings);
    // Turns the picture clockwise by a multiple of 90 degrees; answers the settings with the turned size and pixel
    // aspect.
    VideoSettings AppendTurn(const VideoSettings& settings, int degrees);
    void AppendSubtitles(const VideoSettings& settings);
    // Answers the settings with the size and pixel aspect that leave it.
    VideoSettings AppendResize(const VideoSettings& settings);
    // Pads the picture black into the middle of the size.
    void AppendPad(int width, int height, int pictureWidth, int pictureHeight);
    // Tells the graph's colour description (FilterGraph::GetColour): BT.709 where it tone-maps, the source's where
    // a consumer of deeper pictures keeps a high dynamic range, the settings' output colour where it is told.
    void AppendToneMap(const VideoSettings& settings);
    // HDR pictures into the SDR colour, through linear light in the target's primaries.
    void AppendToneMapInto(const VideoSettings& settings, const ColourDescription& target);
    // Pictures of another transfer into the HDR colour, the SDR white at SDR_WHITE_LUMINANCE.
    void AppendTransferInto(const VideoSettings& settings, const ColourDescription& target);
    void AppendFrameRate(const VideoSettings& settings);
    // pixelFormats: the consumer's (AVPixelFormat values). sized: the picture's size as it reaches the stage.
    void AppendLeastSize(const VideoSettings& sized, const std::vector<int>& pixelFormats);
    void AppendWholeChroma(const std::vector<int>& pixelFormats);

    // The graph being built (owned by m_result) and the filter its chain ends at.
    std::unique_ptr<FilterGraph> m_result;
    AVFilterContext* m_end = nullptr;
};

} // namespace Proc
} // namespace Ordane
