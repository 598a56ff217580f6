/*
 * Carries a display through its life on top of the OpenGL display: Open builds the state and hangs
 * it on vd->sys, the steps between work through it, and Close tears it down. A null vd->sys means
 * not open, and the later steps test for it.
 */
#include "Proc/Pictorium/Renderers/OpenGL/DisplayObjectGL.h"

#include <new>

namespace Ordane {
namespace Proc {

DisplayObjectGL::DisplayObjectGL(OpenglDisplay* display)
    : m_display(display)
{
}

int DisplayObjectGL::Open(vout_display_t* vd)
{
    if (m_display == nullptr)
        return VLC_ENOMEM;
    vout_display_sys_t* sys = new (std::nothrow) vout_display_sys_t{nullptr, vlc_gl_Create(), nullptr};
    if (sys == nullptr)
        return VLC_ENOMEM;
    {
        // The guard keeps the widget's context current while the GL display is built, and is let
        // go before any cleanup.
        const boost::shared_ptr<void> guard = m_display->Provider()->LockContext();
        sys->vgl = m_display->vout_display_opengl_New(&vd->fmt, nullptr, sys->gl);
    }
    if (sys->vgl == nullptr) {
        // Undoes the partial state; vd->sys is assigned only on success.
        vlc_gl_Destroy(sys->gl);
        delete sys;
        return VLC_EGENERIC;
    }
    vd->sys = sys;
    return VLC_SUCCESS;
}

void DisplayObjectGL::Close(vout_display_t* vd)
{
    vout_display_sys_t* sys = vd->sys;
    if (m_display == nullptr || sys == nullptr)
        return;
    // The GL display was made from sys->gl, so it goes first.
    m_display->vout_display_opengl_Delete(sys->vgl);
    vlc_gl_Destroy(sys->gl);
    delete sys;
    // Makes a second Close, or a late step, find the display closed.
    vd->sys = nullptr;
}

picture_pool_t* DisplayObjectGL::Pool(vout_display_t* vd, unsigned count)
{
    vout_display_sys_t* sys = vd->sys;
    if (m_display == nullptr || sys == nullptr)
        return nullptr;
    // Once a pool exists its count is fixed: after a call for 3, a call for 5 gets the same pool.
    if (sys->pool == nullptr)
        sys->pool = m_display->vout_display_opengl_GetPool(sys->vgl, count);
    return sys->pool;
}

void DisplayObjectGL::PictureRender(vout_display_t* vd, picture_t* picture, subpicture_t* subpicture)
{
    if (m_display != nullptr && vd->sys != nullptr)
        m_display->vout_display_opengl_Prepare(vd->sys->vgl, picture, subpicture);
}

void DisplayObjectGL::PictureDisplay(vout_display_t* vd, picture_t* picture, subpicture_t*)
{
    if (m_display != nullptr && vd->sys != nullptr)
        m_display->vout_display_opengl_Display(vd->sys->vgl, &vd->source);
    // The picture's reference is given up here even when nothing could be shown; PictureRender
    // does not release it.
    if (picture != nullptr)
        picture_Release(picture);
}

int DisplayObjectGL::Control(vout_display_t* vd, int query, va_list args)
{
    if (m_display == nullptr || vd->sys == nullptr)
        return VLC_EGENERIC;
    switch (query) {
    // These queries all get the same answer, and their arguments are not read.
    case VOUT_DISPLAY_QUERY_DISPLAY_SIZE:
    case VOUT_DISPLAY_QUERY_DISPLAY_FILLED:
    case VOUT_DISPLAY_QUERY_ZOOM:
    case VOUT_DISPLAY_QUERY_SOURCE_ASPECT:
    case VOUT_DISPLAY_QUERY_SOURCE_CROP:
        // The renderer places the picture itself at every paint.
        m_display->Provider()->glViewport(0, 0, 0, 0);
        return VLC_SUCCESS;
    // The argument is the address of a pointer to fill; the object stays owned by the display
    // until Close.
    case VOUT_DISPLAY_QUERY_GET_OPENGL:
        *va_arg(args, vlc_gl_t**) = vd->sys->gl;
        return VLC_SUCCESS;
    default:
        return VLC_EGENERIC;
    }
}

} // namespace Proc
} // namespace Ordane
