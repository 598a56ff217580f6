#pragma once

namespace Ordane {
namespace Proc {

class IStream;

// The adapters' seek: the client's two-step seek to the position, or to 1000 µs before the end for a position at
// or past it. False when the stream threw Ordane::Exception; other exceptions pass.
bool PlayerStreamSeek(IStream& stream, long long position);

} // namespace Proc
} // namespace Ordane
