#pragma once

#include <string>
#include <vector>

#include "tests/support/LogRecorder.h"

namespace Ordane {
namespace Testing {

// Collects the WARNING messages logged while it lives, from any thread.
class WarningRecorder : public LogRecorder {
public:
    WarningRecorder() : LogRecorder(google::GLOG_WARNING) {}

    // The first message holding every one of the parts; empty when none does.
    std::string Find(const std::vector<std::string>& parts)
    {
        for (const std::string& message : Messages()) {
            bool all = true;
            for (const std::string& part : parts)
                all = all && message.find(part) != std::string::npos;
            if (all)
                return message;
        }
        return "";
    }
};

} // namespace Testing
} // namespace Ordane
