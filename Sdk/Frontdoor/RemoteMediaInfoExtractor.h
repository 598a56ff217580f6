#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// The extractor that runs the probe program once per source (IMediaInfoExtractor::EXTRACTOR_REMOTE).
//
// Threads and locks: m_mutex guards the parameters; Extract copies them under it and runs the probe without it, so
// any number of extractions run at once.
class RemoteMediaInfoExtractor : public IMediaInfoExtractor, public RefCounted {
public:
    static boost::intrusive_ptr<RemoteMediaInfoExtractor> Create();

    void SetParameters(const Core::Property& parameters) override;
    ExtractionResult Extract(const std::string& path, const Core::Property& request,
                             const CancelToken& cancel) override;

private:
    RemoteMediaInfoExtractor();
    ~RemoteMediaInfoExtractor() override = default;

    std::mutex m_mutex;
    std::string m_folder;               // guarded by m_mutex
    std::chrono::milliseconds m_limit;  // guarded by m_mutex
};

} // namespace Frontdoor
} // namespace Ordane
