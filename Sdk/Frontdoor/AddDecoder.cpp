/*
 * Switches the visited stream to transcoding, whatever mode it had before.
 */
#include "Sdk/Frontdoor/AddDecoder.h"

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

void AddDecoder::Visit(StreamInfoBase& stream)
{
    stream.SetTranscodingMode(StreamInfoBase::TRANSCODING_MODE_TRANSCODE);
}

} // namespace Frontdoor
} // namespace Ordane
