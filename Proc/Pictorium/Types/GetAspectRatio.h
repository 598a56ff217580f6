#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Proc {

// The frame's display aspect: its sample aspect times width / height. An unknown sample aspect (a numerator or
// denominator of 0 or less) counts as square pixels; a null frame or one of height 0 gives 0.
double GetAspectRatio(const boost::intrusive_ptr<IDataVideo>& frame);

} // namespace Proc
} // namespace Ordane
