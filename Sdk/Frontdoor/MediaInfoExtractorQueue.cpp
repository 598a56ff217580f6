/*
 * Runs media analyses on a fixed set of worker threads fed from one queue. A request moves from
 * m_pending into the slot of the worker that takes it, is analysed without the lock, and is then
 * reported to the observers. Dropping works on both places under the same mutex, so a request is
 * found wherever it stands. A slot's cancelled flag, not just the extractor's answer, decides
 * whether its result is reported.
 */
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"

#include <algorithm>
#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Frontdoor {

boost::intrusive_ptr<MediaInfoExtractorQueue> MediaInfoExtractorQueue::Create(
    const boost::intrusive_ptr<IMediaInfoExtractor>& extractor, int workerCount)
{
    if (!extractor || workerCount < 1)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A media information queue needs an extractor and at "
                                                             "least one worker, not [" +
                                                             std::to_string(workerCount) + "]")));
    // The queue is held by a reference before its threads start: if one cannot be started,
    // releasing it runs the destructor, which joins those already running.
    const boost::intrusive_ptr<MediaInfoExtractorQueue> queue(new MediaInfoExtractorQueue(extractor, workerCount));
    queue->Start(workerCount);
    return queue;
}

MediaInfoExtractorQueue::MediaInfoExtractorQueue(const boost::intrusive_ptr<IMediaInfoExtractor>& extractor,
                                                 int workerCount)
    : m_extractor(extractor)
{
    // The slots exist before the first worker starts and the vector is not resized later, so a
    // worker can keep a reference to its own.
    for (int worker = 0; worker < workerCount; ++worker)
        m_running.push_back(std::make_unique<Slot>());
}

MediaInfoExtractorQueue::~MediaInfoExtractorQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up. Raising the tokens lets running analyses end early, which
        // shortens the joins below.
        m_stopping = true;
        Drop([](const std::string&) { return true; });
    }
    m_wakeUp.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void MediaInfoExtractorQueue::Start(int workerCount)
{
    for (int worker = 0; worker < workerCount; ++worker)
        m_workers.emplace_back(&MediaInfoExtractorQueue::Work, this, static_cast<std::size_t>(worker));
}

void MediaInfoExtractorQueue::Add(const std::string& key, const std::string& path, const Core::Property& request)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Dropping and queuing under one lock keeps a worker from taking the old request in
        // between. A replaced request loses its place and goes to the end.
        Drop([&key](const std::string& other) { return other == key; });
        m_pending.push_back({key, path, request});
    }
    m_wakeUp.notify_one();
}

void MediaInfoExtractorQueue::RaisePriority(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found =
        std::find_if(m_pending.begin(), m_pending.end(), [&key](const Request& request) { return request.key == key; });
    // The others keep their order: raising c in a, b, c gives c, a, b.
    if (found != m_pending.end())
        std::rotate(m_pending.begin(), found, found + 1);
}

void MediaInfoExtractorQueue::Remove(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Drop([&key](const std::string& other) { return other == key; });
}

void MediaInfoExtractorQueue::RemoveAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Drop([](const std::string&) { return true; });
}

void MediaInfoExtractorQueue::Drop(const std::function<bool(const std::string&)>& matches)
{
    m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                   [&matches](const Request& request) { return matches(request.key); }),
                    m_pending.end());
    for (const auto& slot : m_running) {
        // The flag keeps a token from being raised twice for one analysis, and suppresses the
        // report even if the extraction still ends with a result.
        if (slot->busy && !slot->cancelled && matches(slot->key)) {
            slot->cancelled = true;
            slot->token.Raise();
        }
    }
}

void MediaInfoExtractorQueue::Work(std::size_t index)
{
    Slot& slot = *m_running[index];
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wakeUp.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
            // Tested before the queue is read, so stopping wins over requests still waiting.
            if (m_stopping)
                return;
            request = std::move(m_pending.front());
            m_pending.pop_front();
            // The slot is filled under the lock that took the request out, so Remove finds its key
            // in the queue or in the slot. Resetting the token later, without the lock, could wipe
            // out a cancellation just made.
            slot.key = request.key;
            slot.busy = true;
            slot.cancelled = false;
            slot.token.Reset();
        }
        ExtractionResult result;
        // An exception leaving a thread's function would end the process, so a failure becomes a
        // result and the worker goes on.
        try {
            result = m_extractor->Extract(request.path, request.request, slot.token);
        } catch (...) {
            LOG(ERROR) << "Cannot analyse the media source [" << request.path
                       << "]: " << boost::current_exception_diagnostic_information();
            result.status = ExtractionResult::STATUS_OPEN_FAILED;
            result.reason = "no analysis could run";
        }
        bool report = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The decision to report and the freeing of the slot are one step: a Remove before it
            // silences the result, one after it comes too late.
            report = !slot.cancelled && result.status != ExtractionResult::STATUS_CANCELLED;
            slot.busy = false;
            slot.key.clear();
        }
        if (!report)
            continue;
        try {
            PerformForEachEventHandler([&request, &result](IMediaInfoExtractorQueueEvent* observer) {
                observer->OnMediaInfoExtracted(request.key, result);
            });
        } catch (...) {
            LOG(ERROR) << "An observer of the media information queue failed on [" << request.path
                       << "]: " << boost::current_exception_diagnostic_information();
        }
    }
}

} // namespace Frontdoor
} // namespace Ordane
