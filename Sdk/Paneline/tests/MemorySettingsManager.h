#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Paneline/ISettingsManagerObserver.h"

namespace Ordane {
namespace Testing {

// A settings store in memory for the tests of libraries below the framework, whose store (QSettings) they may not
// link. It keeps the interface's rules: a setter stores and notifies only a change, a getter answers the default for
// an absent key. A value is read back only as the type it was set with; any other type answers the default.
// m_mutex guards m_values and is never held while observers run.
class MemorySettingsManager : public Gui::ISettingsManager {
public:
    void RegisterObserver(Gui::ISettingsManagerObserver* observer) override;
    void UnregisterObserver(Gui::ISettingsManagerObserver* observer) override;

    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetByteArray(const std::string& key, const std::vector<unsigned char>& value) override;
    void SetInt64(const std::string& key, long long value) override;
    void SetDouble(const std::string& key, double value) override;

    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::vector<unsigned char> GetByteArray(const std::string& key) const override;
    long long GetInt64(const std::string& key, long long defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;

private:
    typedef std::variant<bool, int, std::string, std::vector<unsigned char>, long long, double> Value;

    template <class T, class Notify>
    void Set(const std::string& key, const T& value, Notify notify);
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const;

    mutable std::mutex m_mutex;
    std::map<std::string, Value> m_values; // guarded by m_mutex
    Core::EventHandlerList<Gui::ISettingsManagerObserver> m_observers;
};

} // namespace Testing
} // namespace Ordane
