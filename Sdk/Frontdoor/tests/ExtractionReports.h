#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Sdk/Frontdoor/IMediaInfoExtractorQueueEvent.h"

namespace Ordane {
namespace Testing {

// An observer of a media information queue that keeps every report in order, for tests to wait for and read.
class ExtractionReports : public Frontdoor::IMediaInfoExtractorQueueEvent {
public:
    typedef std::pair<std::string, Frontdoor::ExtractionResult> Report;

    // How long WaitFor waits for reports that must come before the test counts as hung.
    static constexpr std::chrono::seconds PATIENCE{60};

    // Reports of this key are kept, then the observer throws.
    explicit ExtractionReports(const std::string& failingKey = "") : m_failingKey(failingKey) {}

    void OnMediaInfoExtracted(const std::string& key, const Frontdoor::ExtractionResult& result) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.emplace_back(key, result);
        }
        m_changed.notify_all();
        if (!m_failingKey.empty() && key == m_failingKey)
            throw std::runtime_error("observer failure");
    }

    // False when fewer than that many reports came within PATIENCE.
    bool WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, PATIENCE, [this, count] { return m_reports.size() >= count; });
    }

    std::vector<Report> Get()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }

private:
    const std::string m_failingKey;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Report> m_reports;
};

} // namespace Testing
} // namespace Ordane
