#pragma once

#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

// The cut entry of an item's global effect list: the one interval of the source that a conversion keeps.
// The filter is a stream of either kind: the cut applies to sound and picture alike.
//
//   {"cut": {"version": 1,                  child 0, KEY_VERSION
//            "interval": {"start": ...,     child 1, KEY_INTERVAL: START_TIME and END_TIME (int64, microseconds
//                         "end": ...}}}     from the media's start)
class IFilterCutController : public virtual IStream {
public:
    // The entry's name, by which FindEffectInList finds it.
    inline static const std::string CLASS_ID = "cut";
    inline static const std::string KEY_VERSION = "version";
    inline static const std::string KEY_INTERVAL = "interval";
    inline static const std::string START_TIME = "start";
    inline static const std::string END_TIME = "end";
    // The layout of the entry this code writes.
    static constexpr long long VERSION = 1;

    // An entry without an interval: only its KEY_VERSION child.
    static Core::Property MakeEmptySettings();
    // One interval; checked makes it throw std::invalid_argument unless start is at least 0 and end after start
    // (the trim markers pass their values unchecked).
    static Core::Property MakeInterval(avTime start, avTime end, bool checked);
    // Appends the interval to the entry, where it becomes child 1.
    static void AddInterval(Core::Property& entry, const Core::Property& interval);

protected:
    ~IFilterCutController() override = default;
};

} // namespace Proc
} // namespace Ordane
