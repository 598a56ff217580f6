#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Mintworks/IMediaAnalyser.h"

namespace Ordane {
namespace Testing {

// A scripted analyser: it keeps the requests, and the test answers them (Answer) on any thread it likes. With an
// answerer set, every request is answered at once inside Add. Reports go through an event-handler list, so
// DetachObserver waits for a report in progress as the real queue's does.
class FakeMediaAnalyser : public IMediaAnalyser {
public:
    struct AddedRequest {
        std::string key;
        std::string path;
        Core::Property request;
    };
    typedef std::function<Frontdoor::ExtractionResult(const std::string& path, const Core::Property& request)>
        Answerer;

    explicit FakeMediaAnalyser(const Answerer& answerer = Answerer()) : m_answerer(answerer) {}

    void AttachObserver(Frontdoor::IMediaInfoExtractorQueueEvent* observer) override
    {
        m_observers.RegisterEventHandler(observer);
    }
    void DetachObserver(Frontdoor::IMediaInfoExtractorQueueEvent* observer) override
    {
        m_observers.UnregisterEventHandler(observer);
    }
    void Add(const std::string& key, const std::string& path, const Core::Property& request) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_added.push_back({key, path, request});
        }
        if (m_answerer)
            Answer(key, m_answerer(path, request));
    }
    void RaisePriority(const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_raised.push_back(key);
    }
    void Remove(const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_removed.push_back(key);
    }

    // Reports the result of the request to the observers on the calling thread.
    void Answer(const std::string& key, const Frontdoor::ExtractionResult& result)
    {
        m_observers.PerformForEachEventHandler(
            [&](Frontdoor::IMediaInfoExtractorQueueEvent* observer) { observer->OnMediaInfoExtracted(key, result); });
    }

    std::vector<AddedRequest> Added()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_added;
    }
    std::vector<std::string> Raised()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_raised;
    }
    std::vector<std::string> Removed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_removed;
    }

private:
    const Answerer m_answerer;
    Core::EventHandlerList<Frontdoor::IMediaInfoExtractorQueueEvent> m_observers;
    std::mutex m_mutex;
    std::vector<AddedRequest> m_added;
    std::vector<std::string> m_raised;
    std::vector<std::string> m_removed;
};

} // namespace Testing
} // namespace Ordane
