#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <glog/logging.h>

namespace Ordane {
namespace Testing {

// Collects the WARNING messages logged while it lives, from any thread.
class WarningRecorder : public google::LogSink {
public:
    WarningRecorder() { google::AddLogSink(this); }
    ~WarningRecorder() override { google::RemoveLogSink(this); }

    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        if (severity != google::GLOG_WARNING)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.emplace_back(message, length);
    }

    // The first message holding every one of the parts; empty when none does.
    std::string Find(const std::vector<std::string>& parts)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& message : m_messages) {
            bool all = true;
            for (const std::string& part : parts)
                all = all && message.find(part) != std::string::npos;
            if (all)
                return message;
        }
        return "";
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

} // namespace Testing
} // namespace Ordane
