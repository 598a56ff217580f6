#pragma once

#include <string>

#include "Sdk/Frontdoor/ExtractionResult.h"

namespace Ordane {
namespace Frontdoor {

// An observer of a MediaInfoExtractorQueue (its event-handler list).
class IMediaInfoExtractorQueueEvent {
public:
    // The analysis of the request added under that key has ended (never with STATUS_CANCELLED). Called on one of the
    // queue's worker threads, with no queue lock held; the observer may call the queue.
    virtual void OnMediaInfoExtracted(const std::string& key, const ExtractionResult& result) = 0;

    virtual ~IMediaInfoExtractorQueueEvent() = default;
};

} // namespace Frontdoor
} // namespace Ordane
