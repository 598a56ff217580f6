#pragma once

#include "Proc/Pictorium/Renderers/OpenGL/IDisplayObject.h"
#include "Proc/Pictorium/Renderers/OpenGL/OpenglDisplay.h"

namespace Ordane {
namespace Proc {

// What DisplayObjectGL keeps of an open display.
struct vout_display_sys_t {
    vout_display_opengl_t* vgl;
    vlc_gl_t* gl;  // null: the display has no GL object of its own
    picture_pool_t* pool;  // the GL display's, made by the first Pool call
};

// The display steps over an OpenglDisplay (not owned; null leaves every step without effect).
class DisplayObjectGL : public IDisplayObject {
public:
    explicit DisplayObjectGL(OpenglDisplay* display);

    int Open(vout_display_t* vd) override;
    void Close(vout_display_t* vd) override;
    picture_pool_t* Pool(vout_display_t* vd, unsigned count) override;
    void PictureRender(vout_display_t* vd, picture_t* picture, subpicture_t* subpicture) override;
    void PictureDisplay(vout_display_t* vd, picture_t* picture, subpicture_t* subpicture) override;
    int Control(vout_display_t* vd, int query, va_list args) override;

private:
    OpenglDisplay* const m_display;
};

} // namespace Proc
} // namespace Ordane
