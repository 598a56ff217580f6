/*
 * Passes each call of the item model's analyser interface straight to the media information queue,
 * with the same arguments and no state beyond the queue reference.
 */
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

MediaInfoExtractorQueueAnalyser::MediaInfoExtractorQueueAnalyser(
    const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue)
    : m_queue(queue)
{
    // Checked once here; the pointer is const, so the other methods use it without a null test.
    if (!m_queue)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("The media information queue is null")));
}

void MediaInfoExtractorQueueAnalyser::AttachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer)
{
    m_queue->RegisterEventHandler(observer);
}

void MediaInfoExtractorQueueAnalyser::DetachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer)
{
    // Takes the pointer that was given to AttachObserver, as the queue is handed the bare observer
    // and no wrapper around it.
    m_queue->UnregisterEventHandler(observer);
}

void MediaInfoExtractorQueueAnalyser::Add(const std::string& key, const std::string& path,
                                          const Ordane::Core::Property& request)
{
    m_queue->Add(key, path, request);
}

void MediaInfoExtractorQueueAnalyser::RaisePriority(const std::string& key)
{
    m_queue->RaisePriority(key);
}

void MediaInfoExtractorQueueAnalyser::Remove(const std::string& key)
{
    m_queue->Remove(key);
}
