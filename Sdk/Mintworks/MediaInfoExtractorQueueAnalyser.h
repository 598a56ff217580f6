#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/IMediaAnalyser.h"

// The item model's analyser over the real queue, whose threads report the results. Holds a reference to the queue;
// the queue's own locks guard it, so any thread may call it.
class MediaInfoExtractorQueueAnalyser : public IMediaAnalyser {
public:
    // Throws std::invalid_argument for a null queue.
    explicit MediaInfoExtractorQueueAnalyser(
        const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue);

    void AttachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer) override;
    void DetachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer) override;
    void Add(const std::string& key, const std::string& path, const Ordane::Core::Property& request) override;
    void RaisePriority(const std::string& key) override;
    void Remove(const std::string& key) override;

private:
    const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue> m_queue;
};
