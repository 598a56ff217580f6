#include "Sdk/Pipeworks/FormatLookup.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace Ordane {
namespace Proc {

bool IsMuxerAvailable(const std::string& formatId)
{
    // av_guess_format also takes a comma list or a name of another case: only the exact name counts.
    const AVOutputFormat* muxer = av_guess_format(formatId.c_str(), nullptr, nullptr);
    return muxer && formatId == muxer->name;
}

} // namespace Proc
} // namespace Ordane
