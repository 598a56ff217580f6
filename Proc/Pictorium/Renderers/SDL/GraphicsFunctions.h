#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/Renderers/SDL/IGraphicsLib.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IGraphicsLib> CreateGraphicsLib();
void EnableScreensaver();
void DisableScreensaver();

// Stereo displays are not supported: no stereo output, ever.
bool InitializePlayerNvAPI();
void IsEnabledPlayerNvAPIStereo(unsigned char* enabled);
void UnloadPlayerNvAPI();

} // namespace Proc
} // namespace Ordane
