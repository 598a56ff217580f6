#pragma once

extern "C" {
#include <libavutil/samplefmt.h>
}

namespace Ordane {
namespace Proc {

// Bits of one sample of the format, packed or planar (8, 16, 32, 32, 64 for unsigned 8-bit, signed 16-bit, signed
// 32-bit, float and double); 0 for any other format. Any thread.
unsigned int ObtainBitsPerSample(AVSampleFormat format);

} // namespace Proc
} // namespace Ordane
