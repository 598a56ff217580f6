/*
 * Builds a named container holding two integer children, the time first and the count second, and
 * hands it back by value.
 */
#include "Sdk/Keystone/Statistics.h"

namespace Ordane {
namespace Core {

const char* const STATISTICS_TIME = "time";
const char* const STATISTICS_COUNT = "count";

Property MakeStatistics(const std::string& name, long long time, long long count)
{
    Property statistics(name);
    statistics.CreateChildT(STATISTICS_TIME, time);
    statistics.CreateChildT(STATISTICS_COUNT, count);
    return statistics;
}

} // namespace Core
} // namespace Ordane
