#pragma once

#include <string>
#include <vector>

#include <glog/logging.h>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Testing {

// A preset tree of the layout: one MP3 stream, the given id, name and tags.
Core::Property PresetTree(const std::string& id, const std::vector<std::string>& tags,
                          const std::string& name = "MP3 audio, 128 kbps");

// The text of a presets file holding the trees as its entries.
std::string PresetsFileText(const std::vector<Core::Property>& presets);

// A folder of the process's temporary folder for the running test alone.
std::string TestFolder();
// Writes the bytes to a file of the test's folder and answers its path.
std::string WriteTestFile(const std::string& name, const std::string& bytes);
std::string ReadTestFile(const std::string& path);
// The entries of a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

// Collects what is logged at ERROR while it lives.
class ErrorLog : public google::LogSink {
public:
    ErrorLog();
    ~ErrorLog() override;

    using google::LogSink::send;
    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, std::size_t length) override;

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
};

} // namespace Testing
} // namespace Ordane
