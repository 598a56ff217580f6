/*
 * Keeps settings in a map in memory, guarded by a mutex, and tells observers about real changes.
 * The public setters and getters are thin wrappers around two templates: a setter hands Set its
 * value and the observer method for that type, and a getter hands Get its default. A key holds one
 * value of one type at a time, and asking for it as another type is like asking for an absent key.
 */
#include "Sdk/Paneline/tests/MemorySettingsManager.h"

#include <boost/optional.hpp>

namespace Ordane {
namespace Testing {

using Gui::ISettingsManagerObserver;

// The value is written under the lock and announced after its release, so an observer can call the
// getters without deadlocking on m_mutex.
template <class T, class Notify>
void MemorySettingsManager::Set(const std::string& key, const T& value, Notify notify)
{
    boost::optional<T> oldValue;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto stored = m_values.find(key);
        if (stored != m_values.end()) {
            // Null when the key holds another type, which is treated like an absent key. After
            // SetInt("a", 1), SetInt64("a", 1) therefore replaces the value and notifies with an
            // empty old value, although the numbers agree.
            const T* old = std::get_if<T>(&stored->second);
            if (old && *old == value)
                return;
            // Copied now, because the assignment below overwrites the value that the pointer
            // refers to.
            if (old)
                oldValue = *old;
        }
        m_values[key] = value;
    }
    m_observers.PerformForEachEventHandler(
        [&](ISettingsManagerObserver* observer) { (observer->*notify)(key, value, oldValue); });
}

// Returns a copy made under the lock, so a later setter on another thread cannot change what the
// caller got.
template <class T>
T MemorySettingsManager::Get(const std::string& key, const T& defaultValue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto stored = m_values.find(key);
    const T* value = stored == m_values.end() ? nullptr : std::get_if<T>(&stored->second);
    return value ? *value : defaultValue;
}

void MemorySettingsManager::RegisterObserver(ISettingsManagerObserver* observer)
{
    m_observers.RegisterEventHandler(observer);
}

void MemorySettingsManager::UnregisterObserver(ISettingsManagerObserver* observer)
{
    m_observers.UnregisterEventHandler(observer);
}

void MemorySettingsManager::SetBool(const std::string& key, bool value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedBool);
}

void MemorySettingsManager::SetInt(const std::string& key, int value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedInt);
}

void MemorySettingsManager::SetString(const std::string& key, const std::string& value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedString);
}

void MemorySettingsManager::SetByteArray(const std::string& key, const std::vector<unsigned char>& value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedByteArray);
}

void MemorySettingsManager::SetInt64(const std::string& key, long long value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedInt64);
}

void MemorySettingsManager::SetDouble(const std::string& key, double value)
{
    Set(key, value, &ISettingsManagerObserver::SettingChangedDouble);
}

bool MemorySettingsManager::GetBool(const std::string& key, bool defaultValue) const
{
    return Get(key, defaultValue);
}

int MemorySettingsManager::GetInt(const std::string& key, int defaultValue) const
{
    return Get(key, defaultValue);
}

std::string MemorySettingsManager::GetString(const std::string& key, const std::string& defaultValue) const
{
    return Get(key, defaultValue);
}

std::vector<unsigned char> MemorySettingsManager::GetByteArray(const std::string& key) const
{
    // The default is an empty array, so a caller cannot tell an absent key from a stored empty
    // array.
    return Get(key, std::vector<unsigned char>());
}

long long MemorySettingsManager::GetInt64(const std::string& key, long long defaultValue) const
{
    return Get(key, defaultValue);
}

double MemorySettingsManager::GetDouble(const std::string& key, double defaultValue) const
{
    return Get(key, defaultValue);
}

} // namespace Testing
} // namespace Ordane
