/*
 * Picks the concrete video output device for a type by searching a small table of creator
 * functions. A new type needs a creator and a table row; the lookup itself stays as it is.
 */
#include "Proc/Pictorium/CreateVideoOutputDevice.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Pictorium/VideoOutputDevice.h"
#include "Proc/Pictorium/VideoOutputDeviceOpenGL.h"

namespace Ordane {
namespace Proc {

namespace {

typedef boost::intrusive_ptr<IVideoOutputDevice> (*DeviceCreator)();

boost::intrusive_ptr<IVideoOutputDevice> CreateWindowDevice()
{
    return new VideoOutputDevice();
}

boost::intrusive_ptr<IVideoOutputDevice> CreateOpenGLDevice()
{
    return new VideoOutputDeviceOpenGL();
}

struct DeviceEntry {
    DeviceTypes type;
    DeviceCreator create;
};

// Types 0 and 4 share one creator, so both give the same class of device.
const DeviceEntry kDevices[] = {
    {dtSDL, &CreateWindowDevice},
    {dtSDLAlt, &CreateWindowDevice},
    {dtOpenGL, &CreateOpenGLDevice},
};

} // namespace

boost::intrusive_ptr<IVideoOutputDevice> CreateVideoOutputDevice(DeviceTypes type)
{
    for (const DeviceEntry& entry : kDevices) {
        if (entry.type == type)
            return entry.create();
    }
    // Reached when no row matches, for instance for a value of 3 cast to the enum.
    BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Unknown device type")));
}

} // namespace Proc
} // namespace Ordane
