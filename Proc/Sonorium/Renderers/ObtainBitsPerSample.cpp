/*
 * Maps an FFmpeg sample format to its sample width through one switch. The packed and planar
 * variants share a result because they differ in memory layout, not in width.
 */
#include "Proc/Sonorium/Renderers/ObtainBitsPerSample.h"

namespace Ordane {
namespace Proc {

unsigned int ObtainBitsPerSample(AVSampleFormat format)
{
    switch (format) {
    case AV_SAMPLE_FMT_U8:
    case AV_SAMPLE_FMT_U8P:
        return 8;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P:
        return 16;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P:
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP:
        return 32;
    case AV_SAMPLE_FMT_DBL:
    case AV_SAMPLE_FMT_DBLP:
        return 64;
    default:
        return 0;
    }
}

} // namespace Proc
} // namespace Ordane
