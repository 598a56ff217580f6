/*
 * Turns a device result into the name of its enumerator for log text. Only the five named device
 * errors have a text of their own; devOk, devFail and unknown numbers share the default one.
 */
#include "Proc/Pictorium/Renderers/SDL/HresultToString.h"

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"

namespace Ordane {
namespace Proc {

std::string HresultToString(int result)
{
    switch (result) {
    case deverrDeviceLost:
        return "deverrDeviceLost";
    case deverrInvalidCall:
        return "deverrInvalidCall";
    case deverrOutOfVideoMemory:
        return "deverrOutOfVideoMemory";
    case deverrDeviceNotReset:
        return "deverrDeviceNotReset";
    case deverrDriverInternalError:
        return "deverrDriverInternalError";
    default:
        return "UNKNOWN ERROR (default:)";
    }
}

} // namespace Proc
} // namespace Ordane
