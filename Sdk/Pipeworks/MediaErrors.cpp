/*
 * Turns media failures into exceptions carrying a description and a stack, and FFmpeg error codes
 * into text.
 */
#include "Sdk/Pipeworks/MediaErrors.h"

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/error.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Proc {

void ThrowMediaError(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription(message)));
}

std::string FFmpegErrorText(int error)
{
    // Zero-filled and sized by FFmpeg's own maximum, so the text ends.
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

} // namespace Proc
} // namespace Ordane
