#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/IVideoRendererConfigurator.h"
#include "Proc/Pictorium/Types/Rect.h"

namespace Ordane {
namespace Proc {

class IOpenglProvider;

// The configurators for a renderer's SetParams, one for each platform handle; each is ignored by renderers of
// another kind.
boost::intrusive_ptr<IVideoRendererConfigurator> CreateWindowHandleConfigurator(void* nativeWindow);
// The rectangle must stay valid until SetParams has returned: it is read then, not now.
boost::intrusive_ptr<IVideoRendererConfigurator> CreateViewPortConfigurator(const Rect* rect);
// The argument is not kept: the wireless parameters are always set to 0.
boost::intrusive_ptr<IVideoRendererConfigurator> CreateWiDiConfigurator(int params);
boost::intrusive_ptr<IVideoRendererConfigurator> CreateOpenGLConfigurator(IOpenglProvider* provider);

} // namespace Proc
} // namespace Ordane
