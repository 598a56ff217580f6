#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/MediaSourceInfo.h"

namespace Ordane {
namespace Frontdoor {

// How the analysis of one media source ended.
struct ExtractionResult {
    enum Status {
        STATUS_OK = 0,
        STATUS_OPEN_FAILED = 1,     // missing, unreadable, or not media this program reads
        STATUS_DAMAGED = 2,         // opens but cannot be analysed: cut, broken, without the streams it needs, or
                                    // its analysis crashed or ran out of time
        STATUS_COPY_PROTECTED = 3,  // an encrypted DVD
        STATUS_CANCELLED = 4        // abandoned on request
    };

    Status status = STATUS_OPEN_FAILED;
    // Set with STATUS_OK only.
    boost::intrusive_ptr<const MediaSourceInfo> info;
    // Why not, in English, for the log; empty with STATUS_OK.
    std::string reason;
};

} // namespace Frontdoor
} // namespace Ordane
