#include "Sdk/Pipeworks/MediaErrors.h"

#include <boost/throw_exception.hpp>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

namespace Ordane {
namespace Proc {

namespace {

// FFmpeg writes its progress chatter (encoder statistics, probe attempts) to stderr by default; the engine reports
// what matters through its own errors, so only FFmpeg's errors stay, for whoever reads stderr.
const bool kQuietFFmpeg = (av_log_set_level(AV_LOG_ERROR), true);

} // namespace

void ThrowMediaError(const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription(message)));
}

std::string FFmpegErrorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

} // namespace Proc
} // namespace Ordane
