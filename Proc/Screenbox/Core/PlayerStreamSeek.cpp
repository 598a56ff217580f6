#include "Proc/Screenbox/Core/PlayerStreamSeek.h"

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

namespace {

// A seek to the very end would find no frame to show.
const long long kBeforeTheEnd = 1000;

} // namespace

bool PlayerStreamSeek(IStream& stream, long long position)
{
    const avTime duration = stream.GetDuration();
    // Without a known duration there is no end to keep before; "duration - 1000" would overflow.
    const long long target = duration == avTimeNone || position < duration ? position : duration - kBeforeTheEnd;
    try {
        stream.RequestSeek(target, boost::intrusive_ptr<IStream>());
        stream.DoSeek();
    } catch (const Ordane::Exception&) {
        return false;
    }
    return true;
}

} // namespace Proc
} // namespace Ordane
