/*
 * A glog sink that registers itself for its own lifetime and keeps matching messages for a test to
 * read.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <glog/logging.h>

namespace Ordane {
namespace Testing {

// Collects the messages logged at one severity while it lives, from any thread.
class LogRecorder : public google::LogSink {
public:
    explicit LogRecorder(google::LogSeverity severity) : m_severity(severity) { google::AddLogSink(this); }
    ~LogRecorder() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        // Matches exactly, so a recorder for WARNING drops ERROR too.
        if (severity != m_severity)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The text need not end in a null, so length bounds it.
        m_messages.emplace_back(message, length);
    }

    std::vector<std::string> Messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied while still locked, since send() may grow the vector meanwhile.
        return m_messages;
    }

private:
    const google::LogSeverity m_severity;
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

} // namespace Testing
} // namespace Ordane
