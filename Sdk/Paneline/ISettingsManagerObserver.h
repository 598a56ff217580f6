#pragma once

#include <string>
#include <vector>

#include <boost/optional.hpp>

namespace Ordane {
namespace Gui {

// Hears about every real change of the settings store. Called on the thread that called the setter, after the
// value is written, with the value as the caller passed it; the old value is empty when the key had none.
// Dispatches of one store are serialised, so an observer must not wait for a thread that may be unregistering
// from the same store.
class ISettingsManagerObserver {
public:
    virtual void SettingChangedBool(const std::string& key, bool value, const boost::optional<bool>& oldValue) = 0;
    virtual void SettingChangedInt(const std::string& key, int value, const boost::optional<int>& oldValue) = 0;
    virtual void SettingChangedString(const std::string& key, const std::string& value,
                                      const boost::optional<std::string>& oldValue) = 0;
    virtual void SettingChangedByteArray(const std::string& key, const std::vector<unsigned char>& value,
                                         const boost::optional<std::vector<unsigned char>>& oldValue) = 0;
    virtual void SettingChangedInt64(const std::string& key, long long value,
                                     const boost::optional<long long>& oldValue) = 0;
    virtual void SettingChangedDouble(const std::string& key, double value,
                                      const boost::optional<double>& oldValue) = 0;

    virtual ~ISettingsManagerObserver() = default;
};

} // namespace Gui
} // namespace Ordane
