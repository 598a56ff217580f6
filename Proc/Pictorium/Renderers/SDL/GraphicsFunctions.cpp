/*
 * Forwards library creation and the screensaver switches to SBXImplSDL20. The stereo functions
 * hold no state: start-up reports success, unloading has nothing to undo, and the query reports
 * stereo as off.
 */
#include "Proc/Pictorium/Renderers/SDL/GraphicsFunctions.h"

#include "Proc/Pictorium/Renderers/SDL/SBXImplSDL20Graphics.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IGraphicsLib> CreateGraphicsLib()
{
    return SBXImplSDL20::CreateGraphicsLib();
}

void EnableScreensaver()
{
    SBXImplSDL20::EnableScreensaver();
}

void DisableScreensaver()
{
    SBXImplSDL20::DisableScreensaver();
}

bool InitializePlayerNvAPI()
{
    return true;
}

void IsEnabledPlayerNvAPIStereo(unsigned char* enabled)
{
    // A null pointer is accepted and nothing is written.
    if (enabled != nullptr)
        *enabled = 0;
}

void UnloadPlayerNvAPI()
{
}

} // namespace Proc
} // namespace Ordane
