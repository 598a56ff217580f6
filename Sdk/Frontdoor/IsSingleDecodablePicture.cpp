/*
 * Tells a still picture by its format's name first, then by decoding a frame, so other sources are
 * turned down without opening their file.
 */
#include "Sdk/Frontdoor/IsSingleDecodablePicture.h"

#include <string>

#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"

namespace Ordane {
namespace Frontdoor {

bool IsSingleDecodablePicture(const MediaSourceInfo& source)
{
    const std::string format = source.GetFormatId();
    const std::string pipe = "_pipe";
    // The name must be longer than the suffix: "png_pipe" passes, "_pipe" alone does not.
    const bool imageFormat = format == "image2" || (format.size() > pipe.size() &&
                                                    format.compare(format.size() - pipe.size(), pipe.size(), pipe) == 0);
    if (!imageFormat || source.GetStreamCount() == 0)
        return false;
    Proc::MediaInput input(source.GetSourcePath());
    input.FindStreamInfo();
    Proc::MediaFrame picture;
    return Proc::MediaDecoder::DecodeFirstFrame(input, 0, picture);
}

} // namespace Frontdoor
} // namespace Ordane
