/*
 * Adds an entry under a description's MERGE_WITH child that pairs a stream index with its merge
 * settings.
 */
#include "Sdk/Dialset/ITranscodingMetaGraph.h"

namespace Ordane {
namespace Conf {

void ITranscodingMetaGraph::AddSlaveStreamIndex(Core::Property& description, const Core::Property& settings,
                                                long long index)
{
    Core::Property slave("");
    slave.CreateChildT(MERGE_WITH, index);
    Core::Property& merge = slave.Add(settings);
    // Renames the added node; the caller's settings are const.
    merge.SetName(MERGE_SETTINGS);
    description.SetChild(MERGE_WITH).Add(slave);
}

} // namespace Conf
} // namespace Ordane
