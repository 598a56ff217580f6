#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Frontdoor/CancelToken.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Frontdoor/IMediaInfoExtractorQueueEvent.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// Analyses media sources in the background, a few at once, in the order they were added unless one is raised to the
// front, and reports each result to the observers of its event-handler list.
//
// Requests are named by their caller's keys (an item's uid). Adding a key that is queued or being analysed replaces
// that request. A removed request is dropped, or cancelled when its analysis runs (the probe is killed), and is not
// reported unless its report had already begun. An extraction that throws (a request the extractor refuses, a probe
// that cannot start) is logged as an ERROR and reported as STATUS_OPEN_FAILED.
//
// Threads and locks:
// - The worker threads are the queue's own: started by Create, joined by the destructor, which drops and cancels
//   what is left first. The last reference must therefore not be released by a worker, i.e. from inside a report.
// - m_mutex guards m_pending, m_running and m_stopping; m_wakeUp is signalled when one of them changes. The public
//   operations may be called on any thread, also from inside a report.
// - Each worker reads its own slot of m_running and its own token; other threads raise the token under m_mutex.
// - Reports are dispatched by the worker that analysed the request, with no lock of the queue held (the
//   event-handler list's own dispatch lock serialises them).
class MediaInfoExtractorQueue : public RefCounted, public Core::EventHandlerList<IMediaInfoExtractorQueueEvent> {
public:
    // Analyses at once: most of an analysis is starting the probe process, so a few of them overlap well.
    static constexpr int DEFAULT_WORKER_COUNT = 4;

    // Throws std::invalid_argument for a null extractor or a count below 1.
    static boost::intrusive_ptr<MediaInfoExtractorQueue> Create(
        const boost::intrusive_ptr<IMediaInfoExtractor>& extractor, int workerCount = DEFAULT_WORKER_COUNT);

    // Queues the analysis of the file or DVD folder at path (UTF-8) with the extractor's request keys, at the end.
    void Add(const std::string& key, const std::string& path, const Core::Property& request);
    // Moves a queued request to the front, so that the next free worker takes it; nothing for a request that runs
    // already or is not queued.
    void RaisePriority(const std::string& key);
    // Drops the request of that key, cancelling its analysis if it runs.
    void Remove(const std::string& key);
    // Drops every request, cancelling the analyses that run.
    void RemoveAll();

private:
    struct Request {
        std::string key;
        std::string path;
        Core::Property request;
    };
    // What one worker analyses.
    struct Slot {
        std::string key;
        bool busy = false;
        bool cancelled = false;
        CancelToken token;
    };

    MediaInfoExtractorQueue(const boost::intrusive_ptr<IMediaInfoExtractor>& extractor, int workerCount);
    ~MediaInfoExtractorQueue() override;

    void Start(int workerCount);
    void Work(std::size_t slot);
    // Drops the queued requests whose key matches and cancels the running ones; m_mutex held.
    void Drop(const std::function<bool(const std::string&)>& matches);

    const boost::intrusive_ptr<IMediaInfoExtractor> m_extractor;
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<Request> m_pending;
    std::vector<std::unique_ptr<Slot>> m_running;  // one per worker
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace Frontdoor
} // namespace Ordane
