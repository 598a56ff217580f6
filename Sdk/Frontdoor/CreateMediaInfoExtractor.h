#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/IMediaInfoExtractor.h"

namespace Ordane {
namespace Frontdoor {

// A new extractor of that kind (IMediaInfoExtractor::Kind) with default parameters; throws std::invalid_argument for
// another kind.
boost::intrusive_ptr<IMediaInfoExtractor> CreateMediaInfoExtractor(int kind);

} // namespace Frontdoor
} // namespace Ordane
