#pragma once

// Seams for the settings tests: settings files of their own in the test home, and an observer that writes down
// every notification as text.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

#include "Sdk/Paneline/ISettingsManagerObserver.h"

namespace Ordane {
namespace Testing {

inline const QString kOrganisation = "Ordane";

// An application name no other store of this process has used, so its file starts absent.
inline QString NewSettingsName()
{
    static std::atomic<int> counter(0);
    return QString("SettingsTest%1").arg(++counter);
}

// Where the store for that application name keeps its values.
inline QString SettingsFilePath(const QString& application)
{
    return QSettings(kOrganisation, application).fileName();
}

// The file as an earlier run of the program left it.
inline void WriteSettingsFile(const QString& application, const QByteArray& text)
{
    const QString path = SettingsFilePath(application);
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(text) != text.size())
        throw std::runtime_error("Cannot write the settings file");
}

inline QByteArray ReadSettingsFile(const QString& application)
{
    QFile file(SettingsFilePath(application));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the file, under a new application name: the values as the next run reads them from the file, not as
// this process still holds them in memory.
inline QString Restarted(const QString& application)
{
    const QString next = NewSettingsName();
    WriteSettingsFile(next, ReadSettingsFile(application));
    return next;
}

inline std::string Text(bool value)
{
    return value ? "true" : "false";
}

inline std::string Text(int value)
{
    return std::to_string(value);
}

inline std::string Text(long long value)
{
    return std::to_string(value);
}

inline std::string Text(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

inline std::string Text(const std::string& value)
{
    return "\"" + value + "\"";
}

inline std::string Text(const std::vector<unsigned char>& value)
{
    std::string text = "[";
    for (unsigned char byte : value) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, "%s%02x", text.size() > 1 ? " " : "", byte);
        text += buffer;
    }
    return text + "]";
}

// "Int(count, 7, 5)": the operation, the key, the value and the old value ("none" when empty).
class RecordingSettingsObserver : public Gui::ISettingsManagerObserver {
public:
    void SettingChangedBool(const std::string& key, bool value, const boost::optional<bool>& oldValue) override
    {
        Record("Bool", key, value, oldValue);
    }
    void SettingChangedInt(const std::string& key, int value, const boost::optional<int>& oldValue) override
    {
        Record("Int", key, value, oldValue);
    }
    void SettingChangedString(const std::string& key, const std::string& value,
                              const boost::optional<std::string>& oldValue) override
    {
        Record("String", key, value, oldValue);
    }
    void SettingChangedByteArray(const std::string& key, const std::vector<unsigned char>& value,
                                 const boost::optional<std::vector<unsigned char>>& oldValue) override
    {
        Record("ByteArray", key, value, oldValue);
    }
    void SettingChangedInt64(const std::string& key, long long value,
                             const boost::optional<long long>& oldValue) override
    {
        Record("Int64", key, value, oldValue);
    }
    void SettingChangedDouble(const std::string& key, double value,
                              const boost::optional<double>& oldValue) override
    {
        Record("Double", key, value, oldValue);
    }

    // Returns what was recorded and starts afresh.
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

protected:
    // Called after the event is recorded, outside the recorder's lock.
    virtual void Recorded(const std::string& /*key*/) {}

private:
    template <class T>
    void Record(const char* operation, const std::string& key, const T& value, const boost::optional<T>& oldValue)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(std::string(operation) + "(" + key + ", " + Text(value) + ", " +
                               (oldValue ? Text(*oldValue) : "none") + ")");
        }
        Recorded(key);
    }

    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

} // namespace Testing
} // namespace Ordane
