/*
 * Builds the cut entry in steps: an empty entry with its version, then an interval made apart and
 * added to it. The version must come first, because the children are told by their position.
 */
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Proc {

Core::Property IFilterCutController::MakeEmptySettings()
{
    Core::Property entry(CLASS_ID);
    entry.CreateChildT(KEY_VERSION, VERSION);
    return entry;
}

Core::Property IFilterCutController::MakeInterval(avTime start, avTime end, bool checked)
{
    // An empty interval is refused too: [0, 0] and [5, 5] throw, [0, 1] passes. Unchecked values
    // are stored as they are, even reversed ones.
    if (checked && (start < 0 || end <= start))
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A cut interval must start at 0 or later and end after "
                                                             "its start, not [" + std::to_string(start) + ", " +
                                                             std::to_string(end) + "]")));
    Core::Property interval(KEY_INTERVAL);
    interval.CreateChildT(START_TIME, static_cast<long long>(start));
    interval.CreateChildT(END_TIME, static_cast<long long>(end));
    return interval;
}

void IFilterCutController::AddInterval(Core::Property& entry, const Core::Property& interval)
{
    entry.Add(interval);
}

} // namespace Proc
} // namespace Ordane
