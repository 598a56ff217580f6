#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Startwise/IConfigFile.h"

namespace Ordane {
namespace Gui {

// A customization file, read whole by Create and never changed afterwards, so any thread may read it.
//
// Format: UTF-8 text, one entry a line.
//   KEY=value   The key is ASCII letters, digits and "_". The value is everything after the first "=", so it may
//               hold "=" and "#"; there is no quoting and no escape. Blanks (space, tab, carriage return) around
//               the key and around the value are dropped; an empty value is a value.
//   # text      A comment: the first character that is not a blank is "#".
//   An empty or blank line is skipped.
// A byte-order mark at the start of the file is skipped. Any other line (no "=", an empty key, a key with other
// characters, a NUL byte or bytes that are not UTF-8) is skipped with a WARNING naming the file and the line.
// A key given again takes the value of its last line (a WARNING names that line) and keeps the place of its first.
//
// Typed values:
//   int   decimal digits with an optional leading "-", within the range of int;
//   bool  "true", "false", "1" or "0", in any letter case.
// A value of another form answers false like an absent key, leaves the output untouched and logs a WARNING.
class ConfigFile : public IConfigFile, public RefCounted {
public:
    // Reads the file (UTF-8 path); throws Ordane::Conf::ConfigFileException when it cannot be opened or read, or
    // is not a regular file.
    static boost::intrusive_ptr<IConfigFile> Create(const std::string& path);

    bool GetValue(const std::string& key, int& value) const override;
    bool GetValue(const std::string& key, std::string& value) const override;
    bool GetValue(const std::string& key, bool& value) const override;
    std::vector<std::string> GetKeys() const override;

private:
    explicit ConfigFile(const std::string& path);
    ~ConfigFile() override = default;

    void Parse(const std::string& text);
    void ParseLine(const std::string& line, int number);
    void SkipLine(int number, const std::string& reason) const;
    // The value of the key, or null.
    const std::string* Find(const std::string& key) const;
    void WarnAboutType(const std::string& key, const std::string& value, const char* type) const;

    const std::string m_path;
    std::vector<std::string> m_keys;
    std::unordered_map<std::string, std::string> m_values;
};

} // namespace Gui
} // namespace Ordane
