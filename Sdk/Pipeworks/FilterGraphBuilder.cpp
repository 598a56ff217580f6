#include "Sdk/Pipeworks/FilterGraphBuilder.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include <glog/logging.h>

extern "C" {
#include <libavcodec/codec_desc.h>
#include <libavfilter/avfilter.h>
#include <libavutil/common.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Pipeworks/ChannelMix.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/VideoEffectStages.h"

namespace Ordane {
namespace Proc {

namespace {

// Frames enter every chain with times in microseconds, the unit of MediaFrame times.
const Core::Ratio kMicroseconds{1, AV_TIME_BASE};

// Pictures leave the resize with even sides, which chroma-subsampled formats and most encoders need.
int Even(double size)
{
    return std::max(2, static_cast<int>(std::lround(size / 2)) * 2);
}

double ToDouble(const Core::Ratio& ratio)
{
    return ratio.numerator > 0 && ratio.denominator > 0 ? static_cast<double>(ratio.numerator) / ratio.denominator
                                                         : 0.0;
}

// The last description of the class; an empty node when there is none.
const Core::Property& LastFilter(const std::vector<Core::Property>& filters, const std::string& classId)
{
    static const Core::Property none;
    const auto found = std::find_if(filters.rbegin(), filters.rend(),
                                    [&classId](const Core::Property& filter) { return filter.GetName() == classId; });
    return found == filters.rend() ? none : *found;
}

std::vector<int> PixelFormats(const std::vector<std::string>& names)
{
    std::vector<int> formats;
    for (const std::string& name : names) {
        const AVPixelFormat format = av_get_pix_fmt(name.c_str());
        if (format == AV_PIX_FMT_NONE)
            ThrowMediaError("No pixel format [" + name + "] in this FFmpeg build");
        formats.push_back(format);
    }
    return formats;
}

// Whether the filter has the option, or with a unit, the named value of that option.
bool HasOption(const AVFilter* kind, const char* name, const char* unit)
{
    const AVClass** options = const_cast<const AVClass**>(&kind->priv_class);
    return kind->priv_class && av_opt_find(options, name, unit, 0, AV_OPT_SEARCH_FAKE_OBJ);
}

std::vector<int> SampleFormats(const std::vector<std::string>& names)
{
    std::vector<int> formats;
    for (const std::string& name : names) {
        const AVSampleFormat format = av_get_sample_fmt(name.c_str());
        if (format == AV_SAMPLE_FMT_NONE)
            ThrowMediaError("No sample format [" + name + "] in this FFmpeg build");
        formats.push_back(format);
    }
    return formats;
}

// The consumer takes nothing but pictures of 8 bits or fewer per sample: SDR ones.
bool TakesOnlyEightBits(const std::vector<std::string>& names)
{
    const std::vector<int> formats = PixelFormats(names);
    return !formats.empty() && std::all_of(formats.begin(), formats.end(), [](int format) {
        const AVPixFmtDescriptor* pixels = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(format));
        return pixels->nb_components > 0 && !(pixels->flags & AV_PIX_FMT_FLAG_HWACCEL) &&
               std::all_of(pixels->comp, pixels->comp + pixels->nb_components,
                           [](const AVComponentDescriptor& component) { return component.depth <= 8; });
    });
}

// Pictures of red, green and blue samples, or of a palette of them.
bool IsRgb(const std::string& name)
{
    const AVPixFmtDescriptor* pixels = av_pix_fmt_desc_get(av_get_pix_fmt(name.c_str()));
    return pixels && (pixels->flags & (AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL));
}

// Names as libavfilter's list options take them.
std::string Joined(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : "|") + name;
    return list;
}

// A tag of a colour description, or what an untold one stands for.
std::string Told(const std::string& value, const char* otherwise)
{
    return value.empty() ? otherwise : value;
}

// What a colour description stands for where it leaves parts untold: HDR10 and HLG pictures are BT.2020 of limited
// range, others BT.709.
ColourDescription Completed(const ColourDescription& colour)
{
    const bool hdr = colour.IsHighDynamicRange();
    return {Told(colour.primaries, hdr ? "bt2020" : "bt709"), Told(colour.transfer, "bt709"),
            Told(colour.matrix, hdr ? "bt2020nc" : "bt709"), Told(colour.range, "tv")};
}

// The colour the tone map gives a consumer of these formats: BT.709, as planar RGB of full range for a consumer of
// RGB or palette pictures.
ColourDescription SdrColour(const std::vector<std::string>& pixelFormats)
{
    const bool rgb = !pixelFormats.empty() && IsRgb(pixelFormats.front());
    return {"bt709", "bt709", rgb ? "gbr" : "bt709", rgb ? "pc" : "tv"};
}

// The formats a colour conversion ends in: the consumer's, else the decoded pictures' own.
std::string ConsumerFormats(const FilterGraphBuilder::VideoSettings& settings)
{
    return settings.pixelFormats.empty() ? settings.pixelFormat : Joined(settings.pixelFormats);
}

// Raises columns and lines to the widest chroma subsampling of the formats (AVPixelFormat values).
void ChromaBlock(const std::vector<int>& pixelFormats, int& columns, int& lines)
{
    for (int format : pixelFormats) {
        const AVPixFmtDescriptor* subsampling = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(format));
        columns = std::max(columns, 1 << subsampling->log2_chroma_w);
        lines = std::max(lines, 1 << subsampling->log2_chroma_h);
    }
}

int SetOption(AVFilterContext* filter, const FilterGraphBuilder::Option& option)
{
    const char* name = option.name.c_str();
    const int flags = AV_OPT_SEARCH_CHILDREN;
    const auto& value = option.value;
    if (const std::string* text = std::get_if<std::string>(&value))
        return av_opt_set(filter, name, text->c_str(), flags);
    if (const long long* number = std::get_if<long long>(&value))
        return av_opt_set_int(filter, name, *number, flags);
    if (const double* real = std::get_if<double>(&value))
        return av_opt_set_double(filter, name, *real, flags);
    if (const Core::Ratio* ratio = std::get_if<Core::Ratio>(&value)) {
        // av_opt_set_q cannot set a frame rate option (AV_OPT_TYPE_VIDEO_RATE); both kinds read this text.
        const std::string text = std::to_string(ratio->numerator) + "/" + std::to_string(ratio->denominator);
        return av_opt_set(filter, name, text.c_str(), flags);
    }
    const std::vector<int>& list = std::get<std::vector<int>>(value);
    return av_opt_set_bin(filter, name, reinterpret_cast<const uint8_t*>(list.data()),
                          static_cast<int>(list.size() * sizeof(int)), flags);
}

} // namespace

AVFilterContext* FilterGraphBuilder::Create(const std::string& filter, const std::vector<Option>& options)
{
    const AVFilter* kind = avfilter_get_by_name(filter.c_str());
    if (!kind)
        ThrowMediaError("No filter [" + filter + "] in this FFmpeg build");
    AVFilterContext* context = avfilter_graph_alloc_filter(m_result->m_graph, kind, nullptr);
    if (!context)
        throw std::bad_alloc();
    for (const Option& option : options) {
        const int error = SetOption(context, option);
        if (error < 0)
            FilterGraph::Fail("set the option [" + option.name + "] of the filter [" + filter + "]", error);
    }
    const int error = avfilter_init_str(context, nullptr);
    if (error < 0)
        FilterGraph::Fail("set up the filter [" + filter + "]", error);
    return context;
}

void FilterGraphBuilder::Link(AVFilterContext* from, unsigned int output, AVFilterContext* to, unsigned int input)
{
    const int error = avfilter_link(from, output, to, input);
    if (error < 0)
        FilterGraph::Fail(std::string("link the filter [") + from->filter->name + "] to [" + to->filter->name + "]",
                          error);
}

AVFilterContext* FilterGraphBuilder::Append(const std::string& filter, const std::vector<Option>& options)
{
    AVFilterContext* context = Create(filter, options);
    Link(m_end, 0, context, 0);
    m_end = context;
    return context;
}

void FilterGraphBuilder::Begin(const std::string& source, const std::vector<Option>& options)
{
    m_result.reset(new FilterGraph);
    m_result->m_graph = avfilter_graph_alloc();
    if (!m_result->m_graph)
        throw std::bad_alloc();
    m_end = m_result->m_source = Create(source, options);
}

std::unique_ptr<FilterGraph> FilterGraphBuilder::Finish(const std::string& sink, const std::vector<Option>& options)
{
    m_result->m_sink = Append(sink, options);
    const int error = avfilter_graph_config(m_result->m_graph, nullptr);
    if (error < 0)
        FilterGraph::Fail("set up the filter chain", error);
    m_end = nullptr;
    return std::move(m_result);
}

void FilterGraphBuilder::AppendTrim(const std::string& filter, avTime start, avTime end)
{
    std::vector<Option> options;
    if (start != avTimeNone)
        options.push_back({"start", static_cast<long long>(start)});
    if (end != avTimeNone)
        options.push_back({"end", static_cast<long long>(end)});
    if (!options.empty())
        Append(filter, options);
}

void FilterGraphBuilder::AppendDeinterlace(const VideoSettings& settings)
{
    const std::string& method = settings.deinterlaceMethod;
    if (method.empty() || settings.scan == MediaStreamParameters::SCAN_PROGRESSIVE)
        return;
    const AVFilter* kind = avfilter_get_by_name(method.c_str());
    if (!kind)
        ThrowMediaError("No deinterlacing filter [" + method + "] in this FFmpeg build");
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(av_get_pix_fmt(settings.pixelFormat.c_str()));
    const int columns = format ? AV_CEIL_RSHIFT(settings.width, format->log2_chroma_w) : settings.width;
    const int lines = format ? AV_CEIL_RSHIFT(settings.height, format->log2_chroma_h) : settings.height;
    if (columns < DEINTERLACE_MIN_COLUMNS || lines < DEINTERLACE_MIN_LINES)
        return;
    // A filter that can tell interlaced frames from progressive ones is told to leave progressive frames alone.
    std::vector<Option> options;
    const bool eachFrame = HasOption(kind, "deint", nullptr);
    if (eachFrame)
        options.push_back({"deint", std::string("interlaced")});
    if (settings.scan == MediaStreamParameters::SCAN_UNKNOWN) {
        // Only the frames that say they are interlaced, one frame out per frame, so that the progressive ones
        // keep their rate and durations: a filter that cannot tell them apart is not used.
        if (!eachFrame || !HasOption(kind, "send_frame", "mode"))
            return;
        options.push_back({"mode", std::string("send_frame")});
    }
    Append(method, options);
}

FilterGraphBuilder::VideoSettings FilterGraphBuilder::AppendTurn(const VideoSettings& settings, int degrees)
{
    VideoSettings turned = settings;
    if (degrees == 180) {
        Append("hflip", {});
        Append("vflip", {});
    } else if (degrees == 90 || degrees == 270) {
        Append("transpose", {{"dir", std::string(degrees == 90 ? "clock" : "cclock")}});
        std::swap(turned.width, turned.height);
        if (ToDouble(settings.pixelAspect) > 0)
            turned.pixelAspect = Core::Ratio{settings.pixelAspect.denominator, settings.pixelAspect.numerator};
    }
    return turned;
}

bool FilterGraphBuilder::DrawsSubtitles(const VideoSettings& settings)
{
    return SubtitleFilterIndex(settings) >= 0;
}

long long FilterGraphBuilder::SubtitleFilterIndex(const VideoSettings& settings)
{
    if (settings.subtitleFile.empty())
        return -1;
    MediaInput input(settings.subtitleFile);
    const int index = settings.subtitleStream;
    const bool isStream = index >= 0 && index < input.GetStreamCount();
    const MediaStreamParameters stream = isStream ? input.GetStreamParameters(index) : MediaStreamParameters();
    const AVCodecDescriptor* codec = avcodec_descriptor_get_by_name(stream.codecName.c_str());
    if (stream.kind != MediaStreamParameters::KIND_SUBTITLE || !codec || !(codec->props & AV_CODEC_PROP_TEXT_SUB)) {
        LOG(WARNING) << "The stream [" << index << "] of the file [" << settings.subtitleFile
                     << "] is no text subtitle stream: the pictures are shown without subtitles";
        return -1;
    }
    long long subtitleIndex = 0;
    for (int i = 0; i < index; ++i)
        subtitleIndex += input.GetStreamParameters(i).kind == MediaStreamParameters::KIND_SUBTITLE;
    return subtitleIndex;
}

void FilterGraphBuilder::AppendSubtitles(const VideoSettings& settings)
{
    const long long subtitleIndex = SubtitleFilterIndex(settings);
    if (subtitleIndex >= 0)
        Append("subtitles", {{"filename", settings.subtitleFile}, {"si", subtitleIndex}});
}

FilterGraphBuilder::VideoSettings FilterGraphBuilder::AppendResize(const VideoSettings& settings)
{
    const Core::Property& resize = LastFilter(settings.filters, IFilterResize::CLASS_ID);
    const long long width = resize[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64();
    const long long height = resize[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64();
    if (width <= 0 && height <= 0)
        return settings;
    const double pixelAspect = ToDouble(settings.pixelAspect) > 0 ? ToDouble(settings.pixelAspect) : 1.0;
    const double shape = static_cast<double>(settings.width) * pixelAspect / std::max(settings.height, 1);
    const int boxWidth = width > 0 ? Even(width) : Even(height * shape);
    const int boxHeight = height > 0 ? Even(height) : Even(width / shape);
    // The picture keeps its shape inside the box: as wide as the box, or as high when that is too high.
    int pictureWidth = boxWidth;
    int pictureHeight = Even(boxWidth / shape);
    if (pictureHeight > boxHeight) {
        pictureHeight = boxHeight;
        pictureWidth = std::min(boxWidth, Even(boxHeight * shape));
    }
    Append("scale", {{"w", std::to_string(pictureWidth)}, {"h", std::to_string(pictureHeight)}});
    if (pictureWidth != boxWidth || pictureHeight != boxHeight)
        AppendPad(boxWidth, boxHeight, pictureWidth, pictureHeight);
    Append("setsar", {{"sar", std::string("1")}});
    VideoSettings resized = settings;
    resized.width = boxWidth;
    resized.height = boxHeight;
    resized.pixelAspect = Core::Ratio{1, 1};
    return resized;
}

void FilterGraphBuilder::AppendPad(int width, int height, int pictureWidth, int pictureHeight)
{
    Append("pad", {{"width", std::to_string(width)},
                   {"height", std::to_string(height)},
                   {"x", std::to_string((width - pictureWidth) / 2)},
                   {"y", std::to_string((height - pictureHeight) / 2)}});
}

ColourDescription FilterGraphBuilder::JoinColour(const VideoSettings& first)
{
    if (first.colour.IsHighDynamicRange() && !TakesOnlyEightBits(first.pixelFormats))
        return Completed(first.colour);
    return SdrColour(first.pixelFormats);
}

void FilterGraphBuilder::AppendToneMap(const VideoSettings& settings)
{
    const ColourDescription& source = settings.colour;
    const ColourDescription& target = settings.outputColour;
    if (!target.transfer.empty()) {
        if (source.IsHighDynamicRange() && !target.IsHighDynamicRange())
            AppendToneMapInto(settings, target);
        else if (target.IsHighDynamicRange() && source.transfer != target.transfer)
            AppendTransferInto(settings, target);
        m_result->m_colour = target;
        return;
    }
    if (!source.IsHighDynamicRange())
        return;
    if (!TakesOnlyEightBits(settings.pixelFormats)) {
        m_result->m_colour = source;
        return;
    }
    const ColourDescription sdr = SdrColour(settings.pixelFormats);
    AppendToneMapInto(settings, sdr);
    m_result->m_colour = sdr;
}

void FilterGraphBuilder::AppendToneMapInto(const VideoSettings& settings, const ColourDescription& target)
{
    const ColourDescription source = Completed(settings.colour);
    // tonemap works on linear light, here in the target's primaries.
    Append("zscale", {{"transferin", source.transfer},
                      {"primariesin", source.primaries},
                      {"matrixin", source.matrix},
                      {"rangein", source.range},
                      {"transfer", std::string("linear")},
                      {"primaries", target.primaries},
                      {"npl", SDR_WHITE_LUMINANCE}});
    Append("format", {{"pix_fmts", std::string("gbrpf32le")}});
    Append("tonemap", {{"tonemap", std::string(TONE_MAP_CURVE)}});
    // Straight into the consumer's YUV formats, so that no later conversion reads the pictures with another matrix;
    // a consumer of RGB or palette pictures takes planar RGB, which libavfilter turns into its own at the sink.
    Append("zscale", {{"transfer", target.transfer}, {"matrix", target.matrix}, {"range", target.range}});
    Append("format", {{"pix_fmts", target.matrix == "gbr" ? std::string("gbrp") : ConsumerFormats(settings)}});
}

void FilterGraphBuilder::AppendTransferInto(const VideoSettings& settings, const ColourDescription& target)
{
    const ColourDescription source = Completed(settings.colour);
    // The nominal peak is the light of linear 1.0 on both sides: the SDR white, which the tone map gives back.
    Append("zscale", {{"transferin", source.transfer},
                      {"primariesin", source.primaries},
                      {"matrixin", source.matrix},
                      {"rangein", source.range},
                      {"transfer", target.transfer},
                      {"primaries", target.primaries},
                      {"matrix", target.matrix},
                      {"range", target.range},
                      {"npl", SDR_WHITE_LUMINANCE}});
    Append("format", {{"pix_fmts", ConsumerFormats(settings)}});
}

Core::Ratio FilterGraphBuilder::FrameRateOf(const VideoSettings& settings)
{
    const Core::Property& frameRate = LastFilter(settings.filters, IFilterFrameRate::CLASS_ID);
    Core::Ratio rate = frameRate[Conf::IFormatCodecVideo::TAG_FPS].GetRatio();
    if (ToDouble(rate) <= 0)
        rate = settings.frameRate;
    if (!settings.frameRates.empty()) {
        const double wanted = ToDouble(rate) > 0 ? ToDouble(rate) : ToDouble(settings.frameRates.front());
        rate = *std::min_element(settings.frameRates.begin(), settings.frameRates.end(),
                                 [wanted](const Core::Ratio& a, const Core::Ratio& b) {
                                     return std::fabs(ToDouble(a) - wanted) < std::fabs(ToDouble(b) - wanted);
                                 });
    }
    return ToDouble(rate) > 0 ? rate : Core::Ratio{0, 1};
}

void FilterGraphBuilder::AppendFrameRate(const VideoSettings& settings)
{
    const Core::Ratio rate = FrameRateOf(settings);
    if (ToDouble(rate) > 0 && rate != settings.frameRate) {
        Append("fps", {{"fps", rate}});
        // One frame of the new rate, which a lone picture ending sooner would not fill: it ends a frame later.
        m_result->m_leastSpan = av_rescale(1000000, rate.denominator, rate.numerator);
    }
}

void FilterGraphBuilder::AppendLeastSize(const VideoSettings& sized, const std::vector<int>& pixelFormats)
{
    int columns = 1;
    int lines = 1;
    ChromaBlock(pixelFormats, columns, lines);
    // Whole chroma samples, and the consumer's least size: the crop after this keeps at least one chroma sample.
    const auto least = [](int side, int block, int leastSide) {
        const int wanted = std::max(block, leastSide);
        return side >= wanted ? side : (wanted + block - 1) / block * block;
    };
    const int width = least(sized.width, columns, sized.leastSide);
    const int height = least(sized.height, lines, sized.leastSide);
    if (width > sized.width || height > sized.height)
        AppendPad(width, height, sized.width, sized.height);
}

void FilterGraphBuilder::AppendWholeChroma(const std::vector<int>& pixelFormats)
{
    int columns = 1;
    int lines = 1;
    ChromaBlock(pixelFormats, columns, lines);
    // Encoders such as x264 and x265 refuse a picture that ends in part of a chroma sample, and decoders stumble on
    // it: the picture loses its last column or line rather than being scaled, so its pixels keep their shape and
    // the display aspect stays within a pixel of the source's. Exact: not rounded again to what reaches the crop.
    if (columns > 1 || lines > 1)
        Append("crop", {{"w", "iw-mod(iw," + std::to_string(columns) + ")"},
                        {"h", "ih-mod(ih," + std::to_string(lines) + ")"},
                        {"x", std::string("0")},
                        {"y", std::string("0")},
                        {"exact", 1LL}});
}

std::unique_ptr<FilterGraph> FilterGraphBuilder::BuildVideo(const VideoSettings& settings)
{
    std::vector<Option> source = {{"width", static_cast<long long>(settings.width)},
                                  {"height", static_cast<long long>(settings.height)},
                                  {"pix_fmt", settings.pixelFormat},
                                  {"time_base", kMicroseconds}};
    if (ToDouble(settings.pixelAspect) > 0)
        source.push_back({"pixel_aspect", settings.pixelAspect});
    if (ToDouble(settings.frameRate) > 0)
        source.push_back({"frame_rate", settings.frameRate});
    Begin("buffer", source);
    AppendTrim("trim", settings.trimStart, settings.trimEnd);
    AppendDeinterlace(settings);
    const VideoSettings upright = AppendTurn(settings, settings.rotation);
    AppendSubtitles(upright);
    const VideoSettings sized = AppendResize(VideoEffectStages::AppendRotate(*this, upright));
    AppendToneMap(settings);
    VideoEffectStages::AppendColour(*this, settings);
    VideoEffectStages::AppendWatermark(*this, settings);
    VideoEffectStages::AppendCaptions(*this, settings);
    AppendFrameRate(settings);
    const std::vector<int> pixelFormats = PixelFormats(settings.pixelFormats);
    AppendLeastSize(sized, pixelFormats);
    AppendWholeChroma(pixelFormats);
    std::vector<Option> sink;
    if (!pixelFormats.empty())
        sink.push_back({"pix_fmts", pixelFormats});
    return Finish("buffersink", sink);
}

std::unique_ptr<FilterGraph> FilterGraphBuilder::BuildAudio(const AudioSettings& settings)
{
    Begin("abuffer", {{"time_base", kMicroseconds},
                      {"sample_rate", static_cast<long long>(settings.sampleRate)},
                      {"sample_fmt", settings.sampleFormat},
                      {"channel_layout", ChannelMix::Name(settings.channelLayout, settings.channels)}});
    AppendTrim("atrim", settings.trimStart, settings.trimEnd);
    // The speakers are mixed here by one rule, never by libavfilter's own conversion, whose downmix is scaled
    // for integer samples only.
    const std::uint64_t source = ChannelMix::LayoutOf(settings.channelLayout, settings.channels);
    // Channels that name no speakers (a count without a usual layout) have no mix: a pan of them gives silence.
    if (!source && !settings.channelLayouts.empty()) {
        std::vector<std::string> taken;
        for (std::uint64_t layout : settings.channelLayouts)
            taken.push_back(ChannelMix::Name(layout, 0));
        ThrowMediaError("The sound's [" + ChannelMix::Name(0, settings.channels) +
                        "] name no speakers, so they cannot be mixed into [" + Joined(taken) + "]");
    }
    const std::uint64_t layout =
        ChannelMix::LayoutFor(settings.channelLayout, settings.channels, settings.channelLayouts);
    if (layout != source)
        Append("pan", {{"args", ChannelMix::PanArguments(source, layout)}});
    std::vector<Option> sink;
    if (!settings.sampleFormats.empty())
        sink.push_back({"sample_fmts", SampleFormats(settings.sampleFormats)});
    if (!settings.sampleRates.empty())
        sink.push_back({"sample_rates", settings.sampleRates});
    sink.push_back({"ch_layouts", ChannelMix::Name(layout, settings.channels)});
    return Finish("abuffersink", sink);
}

} // namespace Proc
} // namespace Ordane
