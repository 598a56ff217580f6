#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include "Proc/Pictorium/IOpenglProvider.h"
#include "Proc/Pictorium/Renderers/OpenGL/IOpenglPlatform.h"
#include "Proc/Pictorium/Types/ChromaDescription.h"
#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/PicturePool.h"
#include "Proc/Pictorium/Types/Subpicture.h"
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

// A GL object of the display's own, which it does not have: the provider plays its part.
struct vlc_gl_t;
// Null.
vlc_gl_t* vlc_gl_Create();
// Does nothing.
void vlc_gl_Destroy(vlc_gl_t* gl);

// A subpicture region as drawn: its texture and its corners in clip coordinates.
struct gl_region_t {
    GLuint texture;
    GLenum format;
    GLenum type;
    unsigned width;
    unsigned height;
    float alpha;
    float top;
    float left;
    float bottom;
    float right;
};

constexpr int VLCGL_PLANE_MAX = 5;
constexpr int VLCGL_LOCAL_MAX = 16;

// One GL display: the textures of its format's planes, the YUV program and the regions. Allocated zero-filled.
struct vout_display_opengl_t {
    vlc_gl_t* gl;
    video_format_t fmt;
    const vlc_chroma_description_t* chroma;

    GLenum tex_target;
    GLenum tex_format;
    GLint tex_internal;
    GLenum tex_type;
    GLsizei tex_width[VLCGL_PLANE_MAX];
    GLsizei tex_height[VLCGL_PLANE_MAX];
    GLuint texture[VLCGL_PLANE_MAX];
    // The filter of the planes that have the picture's own size, GL_LINEAR as made.
    GLint full_plane_filter;

    int region_count;
    gl_region_t* region;

    picture_pool_t* pool;

    GLuint program;
    int local_count;
    GLfloat local_value[VLCGL_LOCAL_MAX * 4];

    PFNGLGENPROGRAMSARBPROC GenProgramsARB;
    PFNGLBINDPROGRAMARBPROC BindProgramARB;
    PFNGLPROGRAMSTRINGARBPROC ProgramStringARB;
    PFNGLDELETEPROGRAMSARBPROC DeleteProgramsARB;
    PFNGLPROGRAMLOCALPARAMETER4FVARBPROC ProgramLocalParameter4fvARB;

    bool use_multitexture;
    PFNGLACTIVETEXTUREARBPROC ActiveTextureARB;
    PFNGLMULTITEXCOORD2FARBPROC MultiTexCoord2fARB;
};

// Turns pictures of up to three planes into GL textures and draws them as one quad, planar YUV converted to RGB by
// an ARB fragment program where GL has one, with RGBA subpicture regions blended on top. Every GL call goes
// through the provider except the platform's (IOpenglPlatform). New and Delete take the provider's context guard;
// GetPool, Prepare and Display run while the caller holds it. No locks of its own.
class OpenglDisplay {
public:
    // The provider is not owned and outlives the display.
    explicit OpenglDisplay(IOpenglProvider* provider);
    OpenglDisplay(const OpenglDisplay&) = delete;
    OpenglDisplay& operator=(const OpenglDisplay&) = delete;

    IOpenglProvider* Provider() const;

    // A display for pictures of the format, which it overwrites with the format the display accepts ("RV32"
    // unless the YUV program can convert it). With subpictureChromas, the list of region chromas it can draw (null
    // without non-power-of-two textures). Null without a context, or when a plane's texture would be larger than
    // GL allows.
    vout_display_opengl_t* vout_display_opengl_New(video_format_t* fmt, const vlc_fourcc_t** subpictureChromas,
                                                   vlc_gl_t* gl);
    // Frees the display with its pool; its GL objects too while a context is available.
    void vout_display_opengl_Delete(vout_display_opengl_t* vgl);
    // The pool of at most 128 pictures (fewer when count is smaller) and the plane textures, made by the first
    // call; null when no picture or texture could be made (the next call tries again).
    picture_pool_t* vout_display_opengl_GetPool(vout_display_opengl_t* vgl, unsigned count);
    // Uploads the picture's planes and the subpicture's regions.
    int vout_display_opengl_Prepare(vout_display_opengl_t* vgl, picture_t* picture, subpicture_t* subpicture);
    // Draws the source's visible part over the whole viewport, the regions over it, and presents.
    int vout_display_opengl_Display(vout_display_opengl_t* vgl, const video_format_t* source);
    // Whether GL (2.0 or later) gives 16-bit luminance textures on the target.
    bool IsLuminance16Supported(GLenum target);

private:
    IOpenglPlatform& Platform();
    // Makes the texture's parameters; the caller allocates it.
    GLuint NewTexture(vout_display_opengl_t* vgl);
    void SelectUnit(vout_display_opengl_t* vgl, int plane);
    // Takes away every pending GL error.
    void ClearErrors();
    void DeleteRegions(gl_region_t* regions, int count);
    void DeleteGlObjects(vout_display_opengl_t* vgl);

    IOpenglProvider* const m_provider;
};

} // namespace Proc
} // namespace Ordane
