/*
 * Draws decoded pictures through fixed-function GL: plane textures are filled from a picture,
 * drawn as one quad and, for three-plane YUV, converted to RGB by a fragment program. The state
 * lives in one vout_display_opengl_t, which New fills with the chosen format, texture sizes and
 * conversion factors. GetPool then makes the pictures and plane textures; until it succeeds,
 * Prepare uploads no planes. For each picture, Prepare uploads planes and regions, and Display
 * draws what the last Prepare left. Delete releases all of it, with or without a context.
 */
#include "Proc/Pictorium/Renderers/OpenGL/OpenglDisplay.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>

#include "Proc/Pictorium/Renderers/OpenGL/QtOpenglPlatform.h"
#include "Proc/Pictorium/Types/Fourcc.h"

namespace Ordane {
namespace Proc {

// New merely stores the gl it is given and no method here reads it back, so null is a workable
// value.
vlc_gl_t* vlc_gl_Create()
{
    return nullptr;
}

void vlc_gl_Destroy(vlc_gl_t*) {}

namespace {

// The display's pool never holds more pictures than this, whatever is asked for.
constexpr unsigned POOL_PICTURE_MAX = 128;
// GL keeps one flag per kind of error, so a few reads clear them; the bound stops at a context that reports for
// ever (a lost one).
constexpr int PENDING_ERROR_MAX = 32;

// Limited-range YCbCr to full-range RGB: rows R, G, B over (Y, Cb, Cr, offset).
const float bt601[3][4] = {{1.164384f, 0.0f, 1.596027f, -0.874202f},
                           {1.164384f, -0.391762f, -0.812968f, 0.531668f},
                           {1.164384f, 2.017232f, 0.0f, -1.085631f}};
// Samples arrive as 0..1, so the offset column removes both the luma base and the chroma midpoint.
// Black is Y 16/255 and Cb, Cr 128/255: red is 1.164384 * 0.062745 + 1.792741 * 0.501961 -
// 0.972945 = 0. With Y at 235/255 the same sum gives 1.
const float bt709[3][4] = {{1.164384f, 0.0f, 1.792741f, -0.972945f},
                           {1.164384f, -0.213249f, -0.532909f, 0.301483f},
                           {1.164384f, 2.112402f, 0.0f, -1.133402f}};
// Taller pictures are taken for high definition.
constexpr unsigned BT601_HEIGHT_MAX = 576;

const char* const programFormat =
    "!!ARBfp1.0"
    "OPTION ARB_precision_hint_fastest;"
    "TEMP src;"
    "TEX src.x,  fragment.texcoord[0], texture[0], 2D;"
    "TEX src.%c, fragment.texcoord[1], texture[1], 2D;"
    "TEX src.%c, fragment.texcoord[2], texture[2], 2D;"
    "PARAM coefficient[4] = { program.local[0..3] };"
    "TEMP tmp;"
    "MAD  tmp.rgb,          src.xxxx, coefficient[0], coefficient[3];"
    "MAD  tmp.rgb,          src.yyyy, coefficient[1], tmp;"
    "MAD  result.color.rgb, src.zzzz, coefficient[2], tmp;"
    "END";

// Zero ends the list, as in the fallback lists New walks. Prepare uploads region pixels as GL_RGBA
// bytes, so a chroma added here needs a matching upload there.
const vlc_fourcc_t regionChromas[] = {VLC_CODEC_RGBA, 0};

// Tokens are separated by blanks; a longer name that starts with this one does not count.
bool HasExtension(const char* extensions, const char* name)
{
    if (extensions == nullptr)
        return false;
    // Length and text must both match: "GL_ARB_multitexture" is not found in a list that holds
    // just a longer token beginning with it, which a plain strstr would accept.
    const std::size_t length = std::strlen(name);
    for (const char* token = extensions; *token != '\0';) {
        const std::size_t tokenLength = std::strcspn(token, " ");
        if (tokenLength == length && std::strncmp(token, name, length) == 0)
            return true;
        // Skipping the whole run of blanks lets doubled or trailing blanks pass without yielding
        // an endless empty token.
        token += tokenLength;
        token += std::strspn(token, " ");
    }
    return false;
}

// A missing entry point stays null through the cast, so the caller has to test the pointer before
// calling it.
template <typename Function>
Function Resolve(IOpenglPlatform& platform, const char* name)
{
    return reinterpret_cast<Function>(platform.GetProcAddress(name));
}

// Rounds up: 720 gives 1024, 512 stays 512, and 0 gives 1.
std::uint64_t NextPowerOfTwo(std::uint64_t value)
{
    std::uint64_t power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

} // namespace

// Makes no GL call, so no context is needed yet.
OpenglDisplay::OpenglDisplay(IOpenglProvider* provider)
    : m_provider(provider)
{
}

IOpenglProvider* OpenglDisplay::Provider() const
{
    return m_provider;
}

IOpenglPlatform& OpenglDisplay::Platform()
{
    // One instance, made on the first call, serves the displays whose provider has no platform of
    // its own.
    static QtOpenglPlatform qtPlatform;
    // The two interfaces are unrelated by type, so the cast looks at the provider object itself
    // and gives null when it does not implement both.
    IOpenglPlatform* own = dynamic_cast<IOpenglPlatform*>(m_provider);
    return own != nullptr ? *own : qtPlatform;
}

// Works in a fixed order: entry points, texture format, texture sizes, program, initial GL state.
// The caller's fmt is overwritten only at the end, so a null return leaves it as it was.
vout_display_opengl_t* OpenglDisplay::vout_display_opengl_New(video_format_t* fmt,
                                                              const vlc_fourcc_t** subpictureChromas, vlc_gl_t* gl)
{
    // Zero-filling matters: Delete and DeleteGlObjects take a zero texture, program, pool or
    // region as not made, which lets them run on a half-built display.
    vout_display_opengl_t* vgl = static_cast<vout_display_opengl_t*>(std::calloc(1, sizeof(vout_display_opengl_t)));
    if (vgl == nullptr)
        return nullptr;
    const boost::shared_ptr<void> guard = m_provider->LockContext();
    // Nothing but the bare allocation exists here, so it is freed directly instead of through
    // Delete.
    if (!guard) {
        std::free(vgl);
        return nullptr;
    }
    vgl->gl = gl;

    const char* extensions = reinterpret_cast<const char*>(m_provider->glGetString(GL_EXTENSIONS));
    IOpenglPlatform& platform = Platform();
    bool supportsFragmentProgram = false;
    if (HasExtension(extensions, "GL_ARB_fragment_program")) {
        vgl->GenProgramsARB = Resolve<PFNGLGENPROGRAMSARBPROC>(platform, "glGenProgramsARB");
        vgl->BindProgramARB = Resolve<PFNGLBINDPROGRAMARBPROC>(platform, "glBindProgramARB");
        vgl->ProgramStringARB = Resolve<PFNGLPROGRAMSTRINGARBPROC>(platform, "glProgramStringARB");
        vgl->DeleteProgramsARB = Resolve<PFNGLDELETEPROGRAMSARBPROC>(platform, "glDeleteProgramsARB");
        vgl->ProgramLocalParameter4fvARB =
            Resolve<PFNGLPROGRAMLOCALPARAMETER4FVARBPROC>(platform, "glProgramLocalParameter4fvARB");
        // An advertised extension is not enough: one unresolved entry point turns the program off,
        // since the code below and Display call them without further tests.
        supportsFragmentProgram = vgl->GenProgramsARB != nullptr && vgl->BindProgramARB != nullptr &&
                                  vgl->ProgramStringARB != nullptr && vgl->DeleteProgramsARB != nullptr &&
                                  vgl->ProgramLocalParameter4fvARB != nullptr;
    }
    bool supportsMultitexture = false;
    // Stays 0 when multitexture is missing, which fails the unit test below.
    GLint textureUnits = 0;
    if (HasExtension(extensions, "GL_ARB_multitexture")) {
        vgl->ActiveTextureARB = Resolve<PFNGLACTIVETEXTUREARBPROC>(platform, "glActiveTextureARB");
        vgl->MultiTexCoord2fARB = Resolve<PFNGLMULTITEXCOORD2FARBPROC>(platform, "glMultiTexCoord2fARB");
        supportsMultitexture = vgl->ActiveTextureARB != nullptr && vgl->MultiTexCoord2fARB != nullptr;
        if (supportsMultitexture)
            m_provider->glGetIntegerv(GL_MAX_TEXTURE_UNITS_ARB, &textureUnits);
    }

    // The fallback when no YUV layout fits: four bytes per pixel, with red in the lowest byte. On
    // a little-endian machine that is the R, G, B, A byte order that GL_RGBA with GL_UNSIGNED_BYTE
    // reads.
    vgl->fmt = *fmt;
    vgl->fmt.i_chroma = VLC_CODEC_RGB32;
    vgl->fmt.i_rmask = 0xff;
    vgl->fmt.i_gmask = 0xff00;
    vgl->fmt.i_bmask = 0xff0000;
    vgl->tex_target = GL_TEXTURE_2D;
    vgl->tex_format = GL_RGBA;
    vgl->tex_internal = GL_RGBA;
    vgl->tex_type = GL_UNSIGNED_BYTE;
    float multiplier = 1.0f;
    bool yuv = false;
    // Three planes are sampled at once, one per texture unit, so at least three units are needed.
    if (supportsFragmentProgram && supportsMultitexture && textureUnits > 2 && vlc_fourcc_IsYUV(fmt->i_chroma)) {
        // The list ends with 0 and is tried in order; the first layout that has three planes and a
        // sample size GL can store wins.
        for (const vlc_fourcc_t* candidate = vlc_fourcc_GetYUVFallback(fmt->i_chroma); *candidate != 0 && !yuv;
             ++candidate) {
            const vlc_chroma_description_t* description = vlc_fourcc_GetChromaDescription(*candidate);
            if (description == nullptr || description->plane_count != 3)
                continue;
            if (description->pixel_size == 1) {
                vgl->tex_format = GL_LUMINANCE;
                vgl->tex_internal = GL_LUMINANCE;
                vgl->tex_type = GL_UNSIGNED_BYTE;
                multiplier = 1.0f;
            } else if (description->pixel_size == 2 && IsLuminance16Supported(vgl->tex_target)) {
                vgl->tex_format = GL_LUMINANCE;
                vgl->tex_internal = GL_LUMINANCE16;
                vgl->tex_type = GL_UNSIGNED_SHORT;
                // GL divides a 16-bit sample by 65535, but the value fills only the low
                // pixel_bits. For 10 bits, full scale reads as 1023/65535, about 0.0156, and the
                // factor 65535/1023, about 64.06, brings it back to 1.
                multiplier = 65535.0f / static_cast<float>((1u << description->pixel_bits) - 1);
            } else {
                // Two-byte samples without 16-bit luminance textures end up here, so a later 8-bit
                // candidate can still be taken.
                continue;
            }
            // Copying the caller's format again drops the RGB masks set above.
            vgl->fmt = *fmt;
            vgl->fmt.i_chroma = *candidate;
            yuv = true;
        }
    }

    vgl->chroma = vlc_fourcc_GetChromaDescription(vgl->fmt.i_chroma);
    // A three-plane layout is chosen only after both multitexture entry points resolved, so this
    // flag also tells later code that it may call them.
    vgl->use_multitexture = vgl->chroma->plane_count > 1;

    // A texture GL cannot hold would take every upload into nothing: such a frame gets no display.
    const bool supportsNpot = HasExtension(extensions, "GL_APPLE_texture_2D_limited_npot") ||
                              HasExtension(extensions, "GL_ARB_texture_non_power_of_two");
    // Starts at 0, so a query that writes nothing counts as no usable size and the display is
    // refused.
    GLint maxTextureSize = 0;
    m_provider->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    for (unsigned j = 0; j < vgl->chroma->plane_count; ++j) {
        const vlc_chroma_description_t::Ratios& ratio = vgl->chroma->p[j];
        // Plane sizes follow the chroma ratios: 720x576 with chroma at 1/2 by 1/2 gives 360x288.
        // The 64-bit product keeps a large width times the numerator from wrapping before the size
        // check.
        std::uint64_t width = std::uint64_t{vgl->fmt.i_width} * ratio.w.num / ratio.w.den;
        std::uint64_t height = std::uint64_t{vgl->fmt.i_height} * ratio.h.num / ratio.h.den;
        // Without free texture sizes the plane sits in the corner of a larger texture, 720x576 in
        // 1024x1024. Display scales its coordinates by the stored texture size to leave the
        // padding out.
        if (!supportsNpot) {
            width = NextPowerOfTwo(width);
            height = NextPowerOfTwo(height);
        }
        if (maxTextureSize <= 0 || width > static_cast<std::uint64_t>(maxTextureSize) ||
            height > static_cast<std::uint64_t>(maxTextureSize)) {
            // Delete takes the context guard while this method still holds it, so LockContext has
            // to allow nesting.
            vout_display_opengl_Delete(vgl);
            return nullptr;
        }
        vgl->tex_width[j] = static_cast<GLsizei>(width);
        vgl->tex_height[j] = static_cast<GLsizei>(height);
    }

    if (yuv && supportsFragmentProgram) {
        // The matrix is picked by coded height alone: 576 lines use bt601, 720 lines use bt709.
        const float(&matrix)[3][4] = vgl->fmt.i_height > BT601_HEIGHT_MAX ? bt709 : bt601;
        for (int column = 0; column < 4; ++column) {
            // The offset column is added rather than multiplied by a sample, so the bit-depth
            // factor must not touch it.
            const float scale = column < 3 ? multiplier : 1.0f;
            for (int row = 0; row < 3; ++row)
                vgl->local_value[column * 4 + row] = matrix[row][column] * scale;
            // Stored by column, as the program reads it: each parameter is the R, G and B factors
            // of one component, padded to the four floats GL expects.
            vgl->local_value[column * 4 + 3] = 0.0f;
        }
        vgl->local_count = 4;

        // Cr comes before Cb in these.
        const bool swapped = vgl->fmt.i_chroma == VLC_CODEC_YV12 || vgl->fmt.i_chroma == VLC_CODEC_YVU9;
        char program[1024];
        // With swapped planes texture 1 holds Cr and is written to z, and texture 2 holds Cb and
        // is written to y, so the coefficients keep their order. GL gets the length without the
        // terminating null.
        const int length = std::snprintf(program, sizeof(program), programFormat, swapped ? 'z' : 'y',
                                         swapped ? 'y' : 'z');
        // An error left by earlier calls would otherwise make the check below discard a good
        // program.
        ClearErrors();
        vgl->GenProgramsARB(1, &vgl->program);
        vgl->BindProgramARB(GL_FRAGMENT_PROGRAM_ARB, vgl->program);
        vgl->ProgramStringARB(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, length, program);
        // Any error, not only a refused text, leaves a program that cannot be trusted: draw without it.
        if (m_provider->glGetError() != GL_NO_ERROR && vgl->program != 0) {
            vgl->DeleteProgramsARB(1, &vgl->program);
            // Zero is what Display tests to choose between the program and plain texturing, and it
            // keeps DeleteGlObjects from deleting the name twice.
            vgl->program = 0;
        }
    }

    m_provider->glDisable(GL_BLEND);
    m_provider->glDisable(GL_DEPTH_TEST);
    m_provider->glDepthMask(GL_FALSE);
    m_provider->glDisable(GL_CULL_FACE);
    m_provider->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    m_provider->glClear(GL_COLOR_BUFFER_BIT);

    *fmt = vgl->fmt;
    // Region textures are made at the region's exact size, such as 300x40, so regions are offered
    // only when GL takes sizes that are not powers of two.
    if (subpictureChromas != nullptr)
        *subpictureChromas = supportsNpot ? regionChromas : nullptr;
    return vgl;
}

// Also serves New's failure path. The GL objects go first, because DeleteGlObjects still reads the
// region list that is freed afterwards.
void OpenglDisplay::vout_display_opengl_Delete(vout_display_opengl_t* vgl)
{
    const boost::shared_ptr<void> guard = m_provider->LockContext();
    if (guard) {
        m_provider->glFinish();
        m_provider->glFlush();
        DeleteGlObjects(vgl);
    }
    // Without a context the GL objects went with it; the list is ours.
    std::free(vgl->region);
    // Pool and pictures are plain memory, released even when no context could be had.
    if (vgl->pool != nullptr)
        picture_pool_Delete(vgl->pool);
    std::free(vgl);
}

void OpenglDisplay::DeleteGlObjects(vout_display_opengl_t* vgl)
{
    // The first name stands for the whole set: GetPool either makes the textures of all planes or
    // sets them back to zero.
    if (vgl->texture[0] != 0)
        m_provider->glDeleteTextures(static_cast<GLsizei>(vgl->chroma->plane_count), vgl->texture);
    for (int i = 0; i < vgl->region_count; ++i) {
        if (vgl->region[i].texture != 0)
            m_provider->glDeleteTextures(1, &vgl->region[i].texture);
    }
    // A nonzero program implies that DeleteProgramsARB was resolved in New.
    if (vgl->program != 0)
        vgl->DeleteProgramsARB(1, &vgl->program);
}

picture_pool_t* OpenglDisplay::vout_display_opengl_GetPool(vout_display_opengl_t* vgl, unsigned count)
{
    // Later calls get the same pool whatever count they pass.
    if (vgl->pool != nullptr)
        return vgl->pool;

    picture_t* pictures[POOL_PICTURE_MAX];
    int made = 0;
    // Running out of memory midway is accepted: the pool is then made of the pictures obtained so
    // far.
    for (; made < static_cast<int>(std::min(count, POOL_PICTURE_MAX)); ++made) {
        pictures[made] = picture_NewFromFormat(&vgl->fmt);
        if (pictures[made] == nullptr)
            break;
    }
    if (made == 0)
        return nullptr;
    const picture_pool_configuration_t configuration = {made, pictures, nullptr, nullptr};
    picture_pool_t* pool = picture_pool_NewExtended(&configuration);
    // The pictures belong to the pool only once it exists; until then they are deleted one by one,
    // and afterwards picture_pool_Delete covers them.
    if (pool == nullptr) {
        for (int i = 0; i < made; ++i)
            picture_Delete(pictures[i]);
        return nullptr;
    }

    const GLsizei planes = static_cast<GLsizei>(vgl->chroma->plane_count);
    ClearErrors();
    for (GLsizei j = 0; j < planes; ++j) {
        SelectUnit(vgl, j);
        // NewTexture leaves the texture bound on the selected unit, which is what the allocation
        // below fills. The null data reserves storage without uploading.
        vgl->texture[j] = NewTexture(vgl);
        m_provider->glTexImage2D(vgl->tex_target, 0, vgl->tex_internal, vgl->tex_width[j], vgl->tex_height[j], 0,
                                 vgl->tex_format, vgl->tex_type, nullptr);
    }
    vgl->full_plane_filter = GL_LINEAR;
    // A texture GL refused would take the uploads into nothing.
    if (m_provider->glGetError() != GL_NO_ERROR) {
        // Everything is undone, and vgl->pool is still null, so Prepare sees no textures and the
        // next call starts afresh.
        m_provider->glDeleteTextures(planes, vgl->texture);
        std::fill(vgl->texture, vgl->texture + planes, 0u);
        picture_pool_Delete(pool);
        return nullptr;
    }
    vgl->pool = pool;
    return pool;
}

GLuint OpenglDisplay::NewTexture(vout_display_opengl_t* vgl)
{
    GLuint texture = 0;
    m_provider->glGenTextures(1, &texture);
    m_provider->glBindTexture(vgl->tex_target, texture);
    m_provider->glTexParameterf(vgl->tex_target, GL_TEXTURE_PRIORITY, 1.0f);
    // Modulating multiplies the texel by the current colour, which is how Display applies a
    // region's alpha.
    m_provider->glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLfloat>(GL_MODULATE));
    m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamping to the edge keeps linear filtering from mixing in texels of the opposite side at
    // the picture's border.
    m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void OpenglDisplay::SelectUnit(vout_display_opengl_t* vgl, int plane)
{
    // With a single plane the entry point may be null, and unit 0 is the one in use anyway.
    if (vgl->use_multitexture)
        vgl->ActiveTextureARB(GL_TEXTURE0_ARB + plane);
}

// Called before steps that judge their own success by glGetError, so an older error is not taken
// for theirs.
void OpenglDisplay::ClearErrors()
{
    for (int i = 0; i < PENDING_ERROR_MAX && m_provider->glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Uploads the planes into the textures GetPool made, then builds a new region list, taking over
// textures of the previous list where the size matches. Regions of the last picture do not carry
// over: a null subpicture empties the list.
int OpenglDisplay::vout_display_opengl_Prepare(vout_display_opengl_t* vgl, picture_t* picture,
                                               subpicture_t* subpicture)
{
    // Without textures (no pool yet) there is nothing to upload into.
    for (unsigned j = 0; vgl->texture[0] != 0 && j < vgl->chroma->plane_count; ++j) {
        const plane_t& plane = picture->p[j];
        // The pitch is divided by this value below, so a plane without one is skipped.
        if (plane.i_pixel_pitch <= 0)
            continue;
        const vlc_chroma_description_t::Ratios& ratio = vgl->chroma->p[j];
        SelectUnit(vgl, static_cast<int>(j));
        m_provider->glBindTexture(vgl->tex_target, vgl->texture[j]);
        // GL counts the row length in pixels, not bytes: a pitch of 1472 with 2-byte samples is
        // 736. It is context state, so each upload sets its own.
        m_provider->glPixelStorei(GL_UNPACK_ROW_LENGTH, plane.i_pitch / plane.i_pixel_pitch);
        // Covers the plane's own size, not the texture's, which may have been rounded up to a
        // power of two.
        m_provider->glTexSubImage2D(vgl->tex_target, 0, 0, 0,
                                    static_cast<GLsizei>(vgl->fmt.i_width * ratio.w.num / ratio.w.den),
                                    static_cast<GLsizei>(vgl->fmt.i_height * ratio.h.num / ratio.h.den),
                                    vgl->tex_format, vgl->tex_type, plane.p_pixels);
    }

    // The old list is set aside rather than freed, so its textures can be reused below.
    gl_region_t* const previous = vgl->region;
    const int previousCount = vgl->region_count;
    vgl->region = nullptr;
    vgl->region_count = 0;
    int count = 0;
    for (const subpicture_region_t* r = subpicture != nullptr ? subpicture->p_region : nullptr; r != nullptr;
         r = r->p_next)
        ++count;
    // Sized for all regions, while region_count grows only with those filled. If the allocation
    // fails, the picture is shown without regions and the old ones are still released.
    if (count > 0)
        vgl->region = static_cast<gl_region_t*>(std::calloc(static_cast<std::size_t>(count), sizeof(gl_region_t)));
    if (vgl->region != nullptr) {
        // The plane loop leaves the last plane's unit selected; regions are bound and drawn on
        // unit 0.
        if (vgl->use_multitexture)
            vgl->ActiveTextureARB(GL_TEXTURE0_ARB);
        const double pictureWidth = subpicture->i_original_picture_width;
        const double pictureHeight = subpicture->i_original_picture_height;
        for (const subpicture_region_t* r = subpicture->p_region; r != nullptr; r = r->p_next) {
            // A text region has no picture; a picture of no size places nothing.
            if (r->p_picture == nullptr || r->p_picture->p[0].i_pixel_pitch <= 0 || pictureWidth <= 0.0 ||
                pictureHeight <= 0.0)
                continue;
            // The slot is taken after the checks above, so skipped regions leave no gaps in the
            // list.
            gl_region_t& glr = vgl->region[vgl->region_count++];
            glr.format = GL_RGBA;
            glr.type = GL_UNSIGNED_BYTE;
            glr.width = r->fmt.i_visible_width;
            glr.height = r->fmt.i_visible_height;
            // Both alphas run to 255 and are multiplied: 128 in a subpicture of 255 gives about
            // 0.5.
            glr.alpha = static_cast<float>(r->i_alpha) * subpicture->i_alpha / 255.0f / 255.0f;
            // Maps picture pixels to -1..1 with y turned upward: in a 1920x1080 picture, x 480
            // gives -0.5 and y 270 gives 0.5.
            glr.left = static_cast<float>(2.0 * r->i_x / pictureWidth - 1.0);
            glr.top = static_cast<float>(-2.0 * r->i_y / pictureHeight + 1.0);
            glr.right = static_cast<float>(2.0 * (r->i_x + glr.width) / pictureWidth - 1.0);
            glr.bottom = static_cast<float>(-2.0 * (r->i_y + glr.height) / pictureHeight + 1.0);

            const plane_t& plane = r->p_picture->p[0];
            // Starts at the first visible pixel; the row length set below steps over the rest of
            // each line.
            const std::uint8_t* pixels = plane.p_pixels + std::size_t{r->fmt.i_y_offset} * plane.i_pitch +
                                         std::size_t{r->fmt.i_x_offset} * plane.i_pixel_pitch;
            glr.texture = 0;
            for (int i = 0; i < previousCount; ++i) {
                gl_region_t& old = previous[i];
                if (old.texture != 0 && old.width == glr.width && old.height == glr.height &&
                    old.format == glr.format && old.type == glr.type) {
                    glr.texture = old.texture;
                    // Clearing the old name hands the texture over: no second region can take it
                    // and DeleteRegions will not delete it.
                    old.texture = 0;
                    break;
                }
            }
            const GLsizei width = static_cast<GLsizei>(glr.width);
            const GLsizei height = static_cast<GLsizei>(glr.height);
            if (glr.texture != 0) {
                m_provider->glBindTexture(GL_TEXTURE_2D, glr.texture);
                m_provider->glPixelStorei(GL_UNPACK_ROW_LENGTH, plane.i_pitch / plane.i_pixel_pitch);
                m_provider->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, glr.format, glr.type, pixels);
            } else {
                // Clears the way for the error check below, which must concern this texture alone.
                ClearErrors();
                glr.texture = NewTexture(vgl);
                m_provider->glPixelStorei(GL_UNPACK_ROW_LENGTH, plane.i_pitch / plane.i_pixel_pitch);
                m_provider->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, glr.format, glr.type, pixels);
                // A texture GL refused is neither drawn nor kept for the next region of its size.
                if (m_provider->glGetError() != GL_NO_ERROR) {
                    m_provider->glDeleteTextures(1, &glr.texture);
                    // Gives the slot back; the next region overwrites it in full.
                    --vgl->region_count;
                }
            }
        }
    }
    // Runs in every case and deletes only the textures that no new region took.
    DeleteRegions(previous, previousCount);
    return VLC_SUCCESS;
}

void OpenglDisplay::DeleteRegions(gl_region_t* regions, int count)
{
    for (int i = 0; i < count; ++i) {
        if (regions[i].texture != 0)
            m_provider->glDeleteTextures(1, &regions[i].texture);
    }
    std::free(regions);
}

// Draws from the state Prepare left, first the picture without blending, then the regions in list
// order with blending, and presents last.
int OpenglDisplay::vout_display_opengl_Display(vout_display_opengl_t* vgl, const video_format_t* source)
{
    const unsigned planes = vgl->chroma->plane_count;
    float left[VLCGL_PLANE_MAX], top[VLCGL_PLANE_MAX], right[VLCGL_PLANE_MAX], bottom[VLCGL_PLANE_MAX];
    for (unsigned j = 0; j < planes; ++j) {
        const vlc_chroma_description_t::Ratios& ratio = vgl->chroma->p[j];
        float scaleWidth = 1.0f;
        float scaleHeight = 1.0f;
        if (vgl->tex_target == GL_TEXTURE_2D) {
            scaleWidth = vgl->tex_width[j] > 0
                             ? static_cast<float>(ratio.w.num) / ratio.w.den / static_cast<float>(vgl->tex_width[j])
                             : 0.0f;
            scaleHeight = vgl->tex_height[j] > 0
                              ? static_cast<float>(ratio.h.num) / ratio.h.den / static_cast<float>(vgl->tex_height[j])
                              : 0.0f;
        }
        // Turns source pixels into 0..1 of each plane's texture. For 720 visible pixels in a 1024
        // texture, right is 0.703; the half-width chroma plane in a 512 texture gives 720 * 0.5 /
        // 512, the same place.
        left[j] = static_cast<float>(source->i_x_offset) * scaleWidth;
        top[j] = static_cast<float>(source->i_y_offset) * scaleHeight;
        right[j] = static_cast<float>(source->i_x_offset + source->i_visible_width) * scaleWidth;
        bottom[j] = static_cast<float>(source->i_y_offset + source->i_visible_height) * scaleHeight;
    }

    m_provider->glClear(GL_COLOR_BUFFER_BIT);
    if (vgl->program != 0) {
        m_provider->glEnable(GL_FRAGMENT_PROGRAM_ARB);
        // The binding belongs to the context, and the renderer may draw from another one of the share group.
        vgl->BindProgramARB(GL_FRAGMENT_PROGRAM_ARB, vgl->program);
        for (int i = 0; i < vgl->local_count; ++i)
            vgl->ProgramLocalParameter4fvARB(GL_FRAGMENT_PROGRAM_ARB, static_cast<GLuint>(i),
                                             &vgl->local_value[i * 4]);
    } else {
        // Fixed-function texturing needs its target enabled; a fragment program samples without
        // that.
        m_provider->glEnable(vgl->tex_target);
    }
    // Drawn at its own size, a plane of the picture's size is sampled at its texels' centres, where the nearest
    // texel is what linear filtering gives too, for far less work in a software GL.
    GLint viewport[4] = {0, 0, 0, 0};
    m_provider->glGetIntegerv(GL_VIEWPORT, viewport);
    const GLint filter = static_cast<unsigned>(viewport[2]) == source->i_visible_width &&
                                 static_cast<unsigned>(viewport[3]) == source->i_visible_height
                             ? GL_NEAREST
                             : GL_LINEAR;
    // Filters are stored in the texture objects and last between pictures, so they are set only
    // when the viewport starts or stops matching the visible size.
    const bool refilter = filter != vgl->full_plane_filter;
    vgl->full_plane_filter = filter;
    for (unsigned j = 0; j < planes; ++j) {
        SelectUnit(vgl, static_cast<int>(j));
        m_provider->glBindTexture(vgl->tex_target, vgl->texture[j]);
        const vlc_chroma_description_t::Ratios& ratio = vgl->chroma->p[j];
        // Subsampled planes are still enlarged when the picture is drawn at its own size, so they
        // keep the linear filter from NewTexture.
        if (refilter && ratio.w.num == ratio.w.den && ratio.h.num == ratio.h.den) {
            m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_MAG_FILTER, filter);
            m_provider->glTexParameteri(vgl->tex_target, GL_TEXTURE_MIN_FILTER, filter);
        }
    }
    const auto corner = [&](const float* s, const float* t, GLfloat x, GLfloat y) {
        m_provider->glTexCoord2f(s[0], t[0]);
        for (unsigned j = 1; j < planes; ++j)
            vgl->MultiTexCoord2fARB(GL_TEXTURE0_ARB + j, s[j], t[j]);
        // The vertex comes last because it takes the texture coordinates current at that moment.
        m_provider->glVertex2f(x, y);
    };
    m_provider->glBegin(GL_POLYGON);
    // The top texture row goes to y = 1, since pictures are stored from the top line down while
    // clip coordinates point up.
    corner(left, top, -1.0f, 1.0f);
    corner(right, top, 1.0f, 1.0f);
    corner(right, bottom, 1.0f, -1.0f);
    corner(left, bottom, -1.0f, -1.0f);
    m_provider->glEnd();
    if (vgl->program != 0)
        m_provider->glDisable(GL_FRAGMENT_PROGRAM_ARB);
    else
        m_provider->glDisable(vgl->tex_target);

    // The plane loop ended on the last unit; the region textures and the GL_TEXTURE_2D switch
    // below belong to unit 0.
    if (vgl->use_multitexture)
        vgl->ActiveTextureARB(GL_TEXTURE0_ARB);
    m_provider->glEnable(GL_TEXTURE_2D);
    m_provider->glEnable(GL_BLEND);
    m_provider->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Region corners are clip coordinates of the picture, so they are drawn in the picture's viewport.
    for (int i = 0; i < vgl->region_count; ++i) {
        const gl_region_t& glr = vgl->region[i];
        m_provider->glBindTexture(GL_TEXTURE_2D, glr.texture);
        // White leaves the region's colours alone, so only its alpha is scaled before blending.
        m_provider->glColor4f(1.0f, 1.0f, 1.0f, glr.alpha);
        m_provider->glBegin(GL_POLYGON);
        m_provider->glTexCoord2f(0.0f, 0.0f);
        m_provider->glVertex2f(glr.left, glr.top);
        m_provider->glTexCoord2f(1.0f, 0.0f);
        m_provider->glVertex2f(glr.right, glr.top);
        m_provider->glTexCoord2f(1.0f, 1.0f);
        m_provider->glVertex2f(glr.right, glr.bottom);
        m_provider->glTexCoord2f(0.0f, 1.0f);
        m_provider->glVertex2f(glr.left, glr.bottom);
        m_provider->glEnd();
    }
    // The next picture's quad is drawn without setting blending itself, so it has to be off again
    // here.
    m_provider->glDisable(GL_BLEND);
    m_provider->glDisable(GL_TEXTURE_2D);
    m_provider->SwapBuffers();
    return VLC_SUCCESS;
}

// Tests by making a small texture and asking what GL stored, since GL may accept a 16-bit format
// yet keep fewer bits.
bool OpenglDisplay::IsLuminance16Supported(GLenum target)
{
    const GLubyte* version = Platform().GetVersion();
    if (version == nullptr)
        return false;
    // "4.5 (Compatibility Profile) Mesa ...": read in the C locale, whatever the user's decimal point.
    std::istringstream text(reinterpret_cast<const char*>(version));
    text.imbue(std::locale::classic());
    double number = 0.0;
    // Text that does not begin with a number, such as "OpenGL ES 2.0", fails the read and counts
    // as unsupported.
    if (!(text >> number) || number < 2.0)
        return false;
    GLuint texture = 0;
    m_provider->glGenTextures(1, &texture);
    m_provider->glBindTexture(target, texture);
    m_provider->glTexImage2D(target, 0, GL_LUMINANCE16, 64, 64, 0, GL_LUMINANCE, GL_UNSIGNED_SHORT, nullptr);
    // Stays 0 if the query writes nothing, which also means unsupported.
    GLint size = 0;
    m_provider->glGetTexLevelParameteriv(target, 0, GL_TEXTURE_LUMINANCE_SIZE, &size);
    m_provider->glDeleteTextures(1, &texture);
    return size == 16;
}

} // namespace Proc
} // namespace Ordane
