#pragma once

#include <string>

#include "Sdk/Frontdoor/IMediaInfoExtractorQueueEvent.h"
#include "Sdk/Keystone/Property.h"

// What the item model needs of a media analysis queue (MediaInfoExtractorQueueAnalyser, or a scripted fake in
// tests): requests by key, their results reported to one observer on the analyser's threads.
class IMediaAnalyser {
public:
    // Results are reported to the observer until it is detached; DetachObserver waits for a report in progress on
    // another thread, so that none reaches the observer once it returns.
    virtual void AttachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer) = 0;
    virtual void DetachObserver(Ordane::Frontdoor::IMediaInfoExtractorQueueEvent* observer) = 0;

    // Analyses the file or DVD folder (UTF-8 path) with the extractor's request keys (IMediaInfoExtractor.h).
    virtual void Add(const std::string& key, const std::string& path, const Ordane::Core::Property& request) = 0;
    virtual void RaisePriority(const std::string& key) = 0;
    // Drops the request; its result is not reported unless the report had begun.
    virtual void Remove(const std::string& key) = 0;

    virtual ~IMediaAnalyser() = default;
};
