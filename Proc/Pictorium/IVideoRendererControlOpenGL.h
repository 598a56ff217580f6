#pragma once

#include "Proc/Pictorium/IVideoRendererControl.h"

namespace Ordane {
namespace Proc {

class IOpenglProvider;

// The control of a renderer that draws through a GL widget.
class IVideoRendererControlOpenGL : public IVideoRendererControl {
public:
    // The widget lending its context, not owned; null for none.
    virtual void SetOpenglProvider(IOpenglProvider* provider) = 0;

protected:
    ~IVideoRendererControlOpenGL() override = default;
};

} // namespace Proc
} // namespace Ordane
