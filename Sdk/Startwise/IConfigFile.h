#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Gui {

// A customization file: values by key, read-only. Each typed look-up answers true and writes the value when the
// file holds the key with a value of that type, and leaves the output untouched otherwise.
class IConfigFile : public virtual Ordane::IRefCountable {
public:
    virtual bool GetValue(const std::string& key, int& value) const = 0;
    virtual bool GetValue(const std::string& key, std::string& value) const = 0;
    virtual bool GetValue(const std::string& key, bool& value) const = 0;
    // Every key once, in the order of the file.
    virtual std::vector<std::string> GetKeys() const = 0;
};

} // namespace Gui
} // namespace Ordane
