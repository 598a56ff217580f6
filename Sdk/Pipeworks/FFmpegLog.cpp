#include "Sdk/Pipeworks/FFmpegLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include <glog/logging.h>

extern "C" {
#include <libavutil/log.h>
}

namespace Ordane {
namespace Proc {

namespace {

thread_local int t_expectedFailures = 0;

// FFmpeg sends a line in pieces; each thread gathers its own until the line ends.
thread_local std::string t_line;
thread_local int t_printPrefix = 1;

google::LogSeverity SeverityOf(int level)
{
    if (level <= AV_LOG_ERROR)
        return t_expectedFailures > 0 ? google::GLOG_INFO : google::GLOG_ERROR;
    if (level <= AV_LOG_WARNING)
        return google::GLOG_WARNING;
    return google::GLOG_INFO;
}

void LogFFmpegMessage(void* context, int level, const char* format, va_list arguments)
{
    if (level > av_log_get_level())
        return;
    char piece[1024];
    av_log_format_line2(context, level, format, arguments, piece, sizeof piece, &t_printPrefix);
    t_line += piece;
    if (t_line.empty() || t_line.back() != '\n')
        return;
    t_line.pop_back();
    if (google::IsGoogleLoggingInitialized())
        google::LogMessage(__FILE__, __LINE__, SeverityOf(level)).stream() << "FFmpeg: " << t_line;
    else
        std::fprintf(stderr, "%s\n", t_line.c_str());
    t_line.clear();
}

// Progress chatter (encoder statistics, probe attempts) stays out; the engine reports what matters through its own
// errors.
const bool kFFmpegLogInstalled = (av_log_set_level(AV_LOG_ERROR), av_log_set_callback(LogFFmpegMessage), true);

} // namespace

ExpectedFFmpegFailures::ExpectedFFmpegFailures()
{
    ++t_expectedFailures;
}

ExpectedFFmpegFailures::~ExpectedFFmpegFailures()
{
    --t_expectedFailures;
}

} // namespace Proc
} // namespace Ordane
