/*
 * Makes the configurators behind their common interface, so that callers need not include the
 * concrete classes. Each call allocates a new object, and the returned pointer holds a reference
 * to it.
 */
#include "Proc/Pictorium/CreateConfigurators.h"

#include "Proc/Pictorium/OpenGLConfigurator.h"
#include "Proc/Pictorium/ViewPortConfigurator.h"
#include "Proc/Pictorium/WindowHandleConfigurator.h"
#include "Proc/Pictorium/WirelessConfigurator.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IVideoRendererConfigurator> CreateWindowHandleConfigurator(void* nativeWindow)
{
    return new WindowHandleConfigurator(nativeWindow);
}

boost::intrusive_ptr<IVideoRendererConfigurator> CreateViewPortConfigurator(const Rect* rect)
{
    return new ViewPortConfigurator(rect);
}

boost::intrusive_ptr<IVideoRendererConfigurator> CreateWiDiConfigurator(int)
{
    return new WirelessConfigurator();
}

boost::intrusive_ptr<IVideoRendererConfigurator> CreateOpenGLConfigurator(IOpenglProvider* provider)
{
    // The configurator keeps the bare pointer, so the provider must live until SetParams has used
    // it.
    return new OpenGLConfigurator(provider);
}

} // namespace Proc
} // namespace Ordane
