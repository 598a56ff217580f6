#pragma once

#include <string>

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Conf {

// How a filter description names the slave streams it mixes in. The description's MERGE_WITH array holds one
// container per slave stream, in order, each with MERGE_WITH (int64, the slave stream's index among the item's
// slave streams) and MERGE_SETTINGS (a container: how that stream is mixed in, as the filter reads it).
class ITranscodingMetaGraph {
public:
    inline static const std::string MERGE_WITH = "mergeWith";
    inline static const std::string MERGE_SETTINGS = "mergeSettings";

    // Appends to the description's MERGE_WITH array (made when missing) the slave stream's index and a copy of
    // the settings. Throws Core::MethodIsNotApplicable when the description is a scalar.
    static void AddSlaveStreamIndex(Core::Property& description, const Core::Property& settings, long long index);
};

} // namespace Conf
} // namespace Ordane
