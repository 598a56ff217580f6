#pragma once

#include <cstdarg>

#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/PicturePool.h"
#include "Proc/Pictorium/Types/Subpicture.h"
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

struct vout_display_sys_t;

// What the renderer keeps of one display; zero-filled before Open.
struct vout_display_t {
    video_format_t source;  // the pictures' content: its offsets and visible size are drawn
    video_format_t fmt;     // asked for at Open, which replaces it with the format the display accepts
    vout_display_sys_t* sys;  // the display object's state, null until Open succeeds
};

// Control queries. The display size, filling, zoom, source aspect and crop changes reset the viewport; the last
// one hands out the display's GL object.
enum {
    VOUT_DISPLAY_QUERY_DISPLAY_SIZE = 4,
    VOUT_DISPLAY_QUERY_DISPLAY_FILLED,
    VOUT_DISPLAY_QUERY_ZOOM,
    VOUT_DISPLAY_QUERY_SOURCE_ASPECT,
    VOUT_DISPLAY_QUERY_SOURCE_CROP,
    VOUT_DISPLAY_QUERY_GET_OPENGL,
};

// The steps through which the OpenGL renderer shows pictures: open, pool, prepare and display each picture,
// close. Open and Close take the provider's context guard themselves; the other steps run while the renderer
// holds it.
class IDisplayObject {
public:
    virtual ~IDisplayObject() = default;

    // 0 on success, VLC_ENOMEM without memory or without an OpenglDisplay, VLC_EGENERIC when the GL display cannot
    // be made (no context, or a picture too large for GL).
    virtual int Open(vout_display_t* vd) = 0;
    virtual void Close(vout_display_t* vd) = 0;
    // The display's pool, made by the first call; null when it cannot be made.
    virtual picture_pool_t* Pool(vout_display_t* vd, unsigned count) = 0;
    // Uploads the picture (and the subpicture's regions).
    virtual void PictureRender(vout_display_t* vd, picture_t* picture, subpicture_t* subpicture) = 0;
    // Draws and presents what was uploaded, then releases the picture.
    virtual void PictureDisplay(vout_display_t* vd, picture_t* picture, subpicture_t* subpicture) = 0;
    virtual int Control(vout_display_t* vd, int query, va_list args) = 0;
};

} // namespace Proc
} // namespace Ordane
