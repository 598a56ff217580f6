#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Core {

// Child names of a statistics record.
extern const char* const STATISTICS_TIME;   // int64: microseconds spent
extern const char* const STATISTICS_COUNT;  // int64: units processed (frames, packets)

// A processing statistics record: a container named after what it measures, with the two values above.
// Records of the stages a stage reads from are added to it as children.
Property MakeStatistics(const std::string& name, long long time, long long count);

} // namespace Core
} // namespace Ordane
