/*
 * Accepts a single extractor kind; any other number throws, with that number in the message,
 * before anything is created, so a new kind needs its own branch ahead of the throw.
 */
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"

#include <stdexcept>
#include <string>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Frontdoor/RemoteMediaInfoExtractor.h"

namespace Ordane {
namespace Frontdoor {

boost::intrusive_ptr<IMediaInfoExtractor> CreateMediaInfoExtractor(int kind)
{
    if (kind != IMediaInfoExtractor::EXTRACTOR_REMOTE)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Unknown media information extractor kind [" +
                                                             std::to_string(kind) + "]")));
    return RemoteMediaInfoExtractor::Create();
}

} // namespace Frontdoor
} // namespace Ordane
