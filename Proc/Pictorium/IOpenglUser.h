#pragma once

namespace Ordane {
namespace Proc {

// What a GL widget calls back on the renderer it lends its context to (the OpenGL renderer), on the GUI thread.
// Not reference counted: the widget does not own its user.
class IOpenglUser {
public:
    virtual void CreateOpenglObjects() = 0;
    virtual void ReleaseOpenglObjects() = 0;
    virtual void OnResizeEvent(int width, int height) = 0;
    virtual void OnPaintEvent() = 0;

protected:
    virtual ~IOpenglUser() = default;
};

} // namespace Proc
} // namespace Ordane
