#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// How the media classes of this library fail: Ordane::Core::IOException with the message, through AddStack.
[[noreturn]] void ThrowMediaError(const std::string& message);

// FFmpeg's text for one of its negative error codes.
std::string FFmpegErrorText(int error);

} // namespace Proc
} // namespace Ordane
