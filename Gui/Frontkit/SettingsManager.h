#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QString>
#include <QVariant>

#include "Core/Interfaces/EventHandlerList.h"
#include "Core/Interfaces/SyncExecutePolicy.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Paneline/ISettingsManagerObserver.h"

namespace Ordane {
namespace Gui {

// The user's settings in QSettings' native file (on Linux ~/.config/<organisation>/<application>.conf); a "/" in a
// key opens a group. String values are stored one character per byte (their Latin-1 reading), so any bytes come
// back unchanged, up to the first NUL; the file shows non-ASCII UTF-8 text as its Latin-1 reading.
//
// Threads and locks:
// - Any thread may call any operation. m_mutex guards every use of m_settings: each value access, a setter's
//   read-compare-write as one step, and the deferred write-back that QSettings runs from an event on the thread
//   that created the store. Create it on a thread with an event loop (the GUI thread); elsewhere changes reach
//   the file only when the store is destroyed.
// - m_observers has its own locks (see EventHandlerList). No lock of this class is held while observers run, so
//   an observer may read and write this store. Observers run on the setter's thread, one dispatch at a time.
// - Two threads writing one key at once are both reported, each with the value it replaced; the two reports may
//   reach observers in either order.
class SettingsManager : public ISettingsManager {
public:
    // Note the order: application first.
    SettingsManager(const QString& application, const QString& organisation);
    ~SettingsManager() override;

    SettingsManager(const SettingsManager&) = delete;
    SettingsManager& operator=(const SettingsManager&) = delete;

    void RegisterObserver(ISettingsManagerObserver* observer) override;
    void UnregisterObserver(ISettingsManagerObserver* observer) override;

    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetByteArray(const std::string& key, const std::vector<unsigned char>& value) override;
    void SetInt64(const std::string& key, long long value) override;
    void SetDouble(const std::string& key, double value) override;

    // A stored value of another type is converted by QVariant's rules: a text that is no number gives 0.
    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::vector<unsigned char> GetByteArray(const std::string& key) const override;
    long long GetInt64(const std::string& key, long long defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;

private:
    class GuardedSettings;

    // The stored value, else the default.
    QVariant GetValue(const std::string& key, const QVariant& defaultValue) const;
    // Writes newValue unless it equals the stored value (an absent key never does); oldValue receives the value
    // that was stored, invalid for an absent key. True when written.
    bool UpdateValue(const std::string& key, const QVariant& newValue, QVariant& oldValue);
    // The steps every setter shares: store, then tell the observers through notify with the caller's value and
    // the old value made by toOld.
    template <class T, class ToOld, class Notify>
    void Set(const std::string& key, const T& value, const QVariant& newValue, ToOld toOld, Notify notify);

    mutable std::mutex m_mutex;
    std::unique_ptr<GuardedSettings> m_settings; // guarded by m_mutex
    // Destroyed before m_settings, whose destructor writes what is still pending.
    Core::EventHandlerList<ISettingsManagerObserver, Core::SyncExecutePolicy> m_observers;
};

} // namespace Gui
} // namespace Ordane
