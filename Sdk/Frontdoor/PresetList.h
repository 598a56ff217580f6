#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IPreset.h"

namespace Ordane {
namespace Frontdoor {

// Loaded presets, which never change: any thread may read them.
typedef std::vector<boost::intrusive_ptr<const Conf::IPreset>> PresetList;

} // namespace Frontdoor
} // namespace Ordane
