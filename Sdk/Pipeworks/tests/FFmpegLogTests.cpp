#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/FFmpegLog.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::LogRecorder;

namespace {

// An MP4 whose header box promises a movie that never comes: FFmpeg says "moov atom not found".
std::string BrokenMovie()
{
    const std::string path = Ordane::Testing::TemporaryDirectory() + "/no-moov.mp4";
    std::ofstream file(path, std::ios::binary);
    const char box[] = {0, 0, 0, 24, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0,
                        'i', 's', 'o', 'm', 'm', 'p', '4', '1'};
    file.write(box, sizeof box);
    file << std::string(4096, '\0');
    return path;
}

void OpenBroken(const std::string& path)
{
    try {
        Ordane::Proc::MediaInput input(path);
        input.FindStreamInfo();
    } catch (const Ordane::Core::IOException&) {
    }
}

bool Mentions(const std::vector<std::string>& messages, const std::string& text)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& message) { return message.find(text) != std::string::npos; });
}

} // namespace

// FFmpeg's own messages reach the program's log, never stderr raw: an error at ERROR, one of a probe that is
// expected to fail at INFO.
TEST(FirstMeetingFFmpegLogTest, FFmpegsErrorsGoToTheLogAtTheirSeverity)
{
    if (!google::IsGoogleLoggingInitialized()) {
        FLAGS_log_dir = Ordane::Testing::TemporaryDirectory();
        google::InitGoogleLogging("PipeworksTests");
    }
    const std::string path = BrokenMovie();
    {
        LogRecorder errors(google::GLOG_ERROR);
        OpenBroken(path);
        EXPECT_TRUE(Mentions(errors.Messages(), "moov atom not found"));
    }
    LogRecorder errors(google::GLOG_ERROR);
    LogRecorder notes(google::GLOG_INFO);
    {
        const Ordane::Proc::ExpectedFFmpegFailures probing;
        OpenBroken(path);
    }
    EXPECT_FALSE(Mentions(errors.Messages(), "moov atom not found"));
    EXPECT_TRUE(Mentions(notes.Messages(), "moov atom not found"));
}
