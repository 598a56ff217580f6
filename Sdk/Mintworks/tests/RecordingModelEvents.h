#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Sdk/Mintworks/TranscoderModel.h"

namespace Ordane {
namespace Testing {

// A handler that keeps its own view of the list from the events alone, every event as a line of text, and what
// broke the callers' rules: an item added twice, or changed before it was added.
class RecordingModelEvents : public ITranscoderModelEvent {
public:
    // How long a wait for events that must come may take before the test counts as hung.
    static constexpr std::chrono::seconds PATIENCE{60};

    explicit RecordingModelEvents(TranscoderModel& model) : m_model(model) { m_model.RegisterEventHandler(this); }
    ~RecordingModelEvents() override { m_model.UnregisterEventHandler(this); }

    void OnModelStatusChanged() override
    {
        const unsigned int status = m_model.GetStatus();
        Record("status", "", [&] { m_status = status; });
    }
    void OnItemAdded(const std::string& uid) override
    {
        Record("added", uid, [&] { Append(uid); });
    }
    void OnItemListAdded(const std::vector<std::string>& uids) override
    {
        Record("listAdded", "", [&] {
            for (const std::string& uid : uids)
                Append(uid);
        });
    }
    void OnItemChanged(const std::string& uid) override { Record("changed", uid, [&] { Touch(uid); }); }
    void OnItemRemoved(const std::string& uid) override
    {
        Record("removed", uid, [&] { m_list.erase(std::remove(m_list.begin(), m_list.end(), uid), m_list.end()); });
    }
    void OnItemPresetChanged(const std::string& uid) override { Record("preset", uid, [&] { Touch(uid); }); }
    void OnItemProgressChanged(const std::string& uid, const Progress&) override
    {
        Record("progress", uid, [&] { Touch(uid); });
    }
    void OnTotalProgressChanged(const Progress&) override { Record("total", "", [] {}); }
    void OnTranscodingTaskComplete(const std::string& uid) override { Record("complete", uid, [&] { Touch(uid); }); }
    void OnTranscodingTaskAborted(const std::string& uid) override { Record("aborted", uid, [&] { Touch(uid); }); }
    void OnTranscodingTaskCompositionCreated(const std::string& uid, const std::vector<std::string>&) override
    {
        Record("composition", uid, [&] { Touch(uid); });
    }
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>&) override
    {
        Record(isSuccess ? "allCompleted:ok" : "allCompleted:failed", "", [] {});
    }

    // Waits until an event line satisfies the test; false after PATIENCE.
    bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, PATIENCE, [&] { return done(m_events); });
    }
    // Events of this kind for the uid, e.g. Count("changed", uid).
    std::size_t Count(const std::string& kind, const std::string& uid = "")
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<std::size_t>(std::count(m_events.begin(), m_events.end(), Line(kind, uid)));
    }
    std::vector<std::string> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }
    std::vector<std::string> List()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_list;
    }
    // The list's owner reorders its own view, as it tells the model the new order.
    void Reorder(const std::vector<std::string>& order)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_list = order;
    }
    // The status word read in the last OnModelStatusChanged; 0 before any.
    unsigned int Status()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_status;
    }
    std::vector<std::string> Violations()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_violations;
    }

    static std::string Line(const std::string& kind, const std::string& uid) { return kind + " " + uid; }

private:
    void Record(const std::string& kind, const std::string& uid, const std::function<void()>& apply)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(Line(kind, uid));
            apply();
        }
        m_changed.notify_all();
    }
    void Append(const std::string& uid)
    {
        if (m_addCount[uid]++ > 0)
            m_violations.push_back("added twice: " + uid);
        m_list.push_back(uid);
    }
    void Touch(const std::string& uid)
    {
        // The joined item is never in the list.
        if (uid != m_model.GetJoinedItemUid() && m_addCount[uid] == 0)
            m_violations.push_back("changed before added: " + uid);
    }

    TranscoderModel& m_model;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::string> m_list;
    std::map<std::string, int> m_addCount;
    std::vector<std::string> m_violations;
    unsigned int m_status = 0;
};

} // namespace Testing
} // namespace Ordane
