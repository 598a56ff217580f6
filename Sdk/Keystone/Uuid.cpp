#include "Sdk/Keystone/Uuid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Ordane {
namespace Core {

std::string GenerateStringUuid()
{
    // One generator per thread: boost's generator is not thread-safe and seeding one per call is costly.
    thread_local boost::uuids::random_generator generator;
    return boost::uuids::to_string(generator());
}

} // namespace Core
} // namespace Ordane
