#include "Proc/Pictorium/CreateVideoOutputDevice.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Pictorium/VideoOutputDevice.h"

namespace Ordane {
namespace Proc {

namespace {

typedef boost::intrusive_ptr<IVideoOutputDevice> (*DeviceCreator)();

boost::intrusive_ptr<IVideoOutputDevice> CreateWindowDevice()
{
    return new VideoOutputDevice();
}

struct DeviceEntry {
    DeviceTypes type;
    DeviceCreator create;
};

// dtOpenGL is refused as an unknown type until the OpenGL renderer exists and VideoOutputDeviceOpenGL, built over
// it, gets its entry here; until then the window device (dtSDL) is the program's video output.
const DeviceEntry kDevices[] = {
    {dtSDL, &CreateWindowDevice},
    {dtSDLAlt, &CreateWindowDevice},
};

} // namespace

boost::intrusive_ptr<IVideoOutputDevice> CreateVideoOutputDevice(DeviceTypes type)
{
    for (const DeviceEntry& entry : kDevices) {
        if (entry.type == type)
            return entry.create();
    }
    BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Unknown device type")));
}

} // namespace Proc
} // namespace Ordane
