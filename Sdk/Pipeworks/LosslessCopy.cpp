/*
 * Decides whether a conversion can skip decoding, and marks its streams if so. Apply first rules
 * out what concerns the whole request, then puts each stream whose kind the preset describes
 * through CanCopy, which opens the stream's source and compares it with its description. One
 * refusal ends the check. The copy flags are written only after every check has passed, so a false
 * answer or an exception from a source leaves the request unchanged.
 */
#include "Sdk/Pipeworks/LosslessCopy.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/predicate.hpp>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaOutput.h"
#include "Sdk/Pipeworks/PresetStreams.h"

namespace Ordane {
namespace Proc {

namespace {

bool IsSquare(const Core::Ratio& pixelAspect)
{
    // A numerator of zero or less gives no usable shape and counts as square.
    return pixelAspect.numerator <= 0 || pixelAspect.numerator == pixelAspect.denominator;
}

// A resize to the source's own size, or a frame rate of the source's own, leaves the pictures as they are.
bool KeepsThePictures(const Core::Property& filter, const MediaStreamParameters& source)
{
    if (filter.GetName() == IFilterResize::CLASS_ID) {
        const long long width = filter[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64();
        const long long height = filter[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64();
        // No size is asked for, so there is nothing to resize.
        if (width <= 0 && height <= 0)
            return true;
        // One side given: the other follows the shape, which is the source's size only with square pixels.
        return (width <= 0 || width == source.width) && (height <= 0 || height == source.height) &&
               ((width > 0 && height > 0) || IsSquare(source.pixelAspect));
    }
    if (filter.GetName() == IFilterFrameRate::CLASS_ID) {
        const Core::Ratio rate = filter[Conf::IFormatCodecVideo::TAG_FPS].GetRatio();
        // Cross-multiplied, so equal rates match however they are written: 30000/1001 and
        // 60000/2002 both give 60060000. The products are taken in 64 bits because they can
        // outgrow an int.
        return rate.numerator <= 0 || static_cast<long long>(rate.numerator) * source.frameRate.denominator ==
                                          static_cast<long long>(source.frameRate.numerator) * rate.denominator;
    }
    // A filter of any other kind is taken to change the pictures.
    return false;
}

bool CanCopy(const ConversionRequest& request, const MediaOutput& container, const ConversionStream& stream,
             const Core::Property& description, bool video)
{
    if (stream.sourceFiles.empty())
        return false;
    const auto input = stream.sourceFiles.size() == 1 ? std::make_unique<MediaInput>(stream.sourceFiles[0])
                                                      : std::make_unique<MediaInput>(stream.sourceFiles);
    input->FindStreamInfo();
    if (static_cast<int>(stream.streamIndex) >= input->GetStreamCount())
        return false;
    const MediaStreamParameters source = input->GetStreamParameters(static_cast<int>(stream.streamIndex));
    const std::string codecId = CodecOf(description, video)[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
    // Both must hold: the source already has the codec the description names, and the container
    // can store it.
    if (source.codecName != codecId || !container.TakesCodec(codecId))
        return false;
    if (video && request.autoDeinterlace && source.scan == MediaStreamParameters::SCAN_INTERLACED)
        return false;
    for (const Core::Property& filter : StreamFilters(description, stream)) {
        // For sound, a single filter of whatever kind rules the copy out; only video filters can
        // prove harmless.
        if (!video || !KeepsThePictures(filter, source))
            return false;
    }
    return true;
}

} // namespace

bool LosslessCopy::Apply(ConversionRequest& request)
{
    // Empty text counts as all spaces too, so blank captions do not prevent a copy.
    const bool captions = !boost::algorithm::all(request.captions[ICaptionsSettings::TEXT].GetString(),
                                                 boost::algorithm::is_space());
    const bool cut = request.cutStart != avTimeNone || request.cutEnd != avTimeNone;
    if (!request.preset || request.join || cut || captions || !request.watermarkPicture.empty())
        return false;
    // Serves only to answer TakesCodec; Open is not called on it here.
    const MediaOutput container(request.outputPath,
                                request.preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString());
    const struct {
        // A reference, so that the flags set at the end reach the request's own streams.
        std::vector<ConversionStream>& streams;
        std::vector<Core::Property> descriptions;
        bool video;
    } kinds[] = {
        {request.videoStreams, StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_VIDEO), true},
        {request.audioStreams, StreamDescriptions(*request.preset, Conf::IPreset::STREAM_TYPE_AUDIO), false},
    };
    bool any = false;
    for (const auto& kind : kinds) {
        // A preset without descriptions of a kind takes none of its streams.
        for (std::size_t i = 0; i < kind.streams.size() && !kind.descriptions.empty(); ++i) {
            if (!CanCopy(request, container, kind.streams[i], DescriptionFor(kind.descriptions, i), kind.video))
                return false;
            any = true;
        }
    }
    // Nothing was checked, so there is nothing to copy.
    if (!any)
        return false;
    for (const auto& kind : kinds) {
        for (ConversionStream& stream : kind.streams)
            stream.copy = !kind.descriptions.empty();
    }
    return true;
}

} // namespace Proc
} // namespace Ordane
