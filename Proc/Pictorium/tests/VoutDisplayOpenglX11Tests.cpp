/*
 * Draws through OpenglDisplay on a real GL, reached by QtGlTestProvider, and compares the pixels
 * read back with colours worked out independently. BarsFrame makes a YUV test picture, Fill copies
 * it into a picture of the display's pool, Draw shows it and reads the window, and ExpectBars
 * compares the result with libswscale's conversion of the same frame. The other tests load the
 * program text by hand, try the texture size limit of the GL at hand, and blend a region over a
 * grey picture. The context guard is taken for GL work and let go before the window is read.
 */
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <GL/gl.h>
#include <GL/glext.h>

#include <QImage>
#include <QOpenGLContext>
#include <gtest/gtest.h>

extern "C" {
#include <libswscale/swscale.h>
}

#include "Proc/Pictorium/Renderers/OpenGL/OpenglDisplay.h"
#include "Proc/Pictorium/Types/Fourcc.h"
#include "Proc/Pictorium/Types/Plane.h"
#include "Proc/Pictorium/Types/Subpicture.h"
#include "Proc/Pictorium/tests/FourccText.h"
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"

using namespace Ordane::Proc;
using Ordane::Testing::QtGlTestProvider;
using Ordane::Testing::RecordingGlProvider;

namespace {

// 75 % colour bars: white, yellow, cyan, green, magenta, red, blue, black.
constexpr int BAR_COUNT = 8;
// Three quarters of 255 is 191.25, stored as 191.
const int bars[BAR_COUNT][3] = {{191, 191, 191}, {191, 191, 0}, {0, 191, 191}, {0, 191, 0},
                                {191, 0, 191},   {191, 0, 0},   {0, 0, 191},   {0, 0, 0}};

// Rounds to the nearest integer by adding 0.5 before the cast cuts off the fraction: 161.3 gives
// 161 and 161.6 gives 162. The limits are tested first, so at most 255.5 reaches the cast and
// nothing wraps around.
std::uint8_t Clip(double value)
{
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value + 0.5);
}

// A planar 4:2:0 frame of the bars in limited range, with the luma weights of the matrix.
struct BarsFrame {
    // Width and height have to be even. With a width of 5, column 4 would ask for chroma column 2
    // in a row that has just 0 and 1.
    BarsFrame(int width, int height, double kr, double kb)
        : width(width)
        , height(height)
        , y(static_cast<std::size_t>(width) * height)
        , u(static_cast<std::size_t>(width / 2) * (height / 2))
        , v(u.size())
    {
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                // Integer division splits the width into eight equal bars: at 320 wide, column 39
                // is still bar 0 and column 40 is bar 1.
                const int* rgb = bars[x * BAR_COUNT / width];
                const double luma = kr * rgb[0] + (1 - kr - kb) * rgb[1] + kb * rgb[2];
                // Scales luma to the limited range 16 to 235. For yellow with the BT.601 weights,
                // luma is 191 * 0.886 = 169.2, which gives 161.3 and is stored as 161.
                y[static_cast<std::size_t>(row) * width + x] = Clip(16 + luma * 219 / 255);
                // One chroma sample for each block of 2x2, taken from its top left pixel without
                // averaging. That is exact here, because the bars of both sizes, 40 and 160
                // columns wide, begin on even columns.
                if (row % 2 == 0 && x % 2 == 0) {
                    const std::size_t at = static_cast<std::size_t>(row / 2) * (width / 2) + x / 2;
                    // The division brings the colour difference to at most half the range, and
                    // 224/255 scales it to limited range around 128. Yellow gives -169.2 / 1.772 =
                    // -95.5 for Cb, so the stored value is 128 - 83.9, rounded to 44.
                    u[at] = Clip(128 + (rgb[2] - luma) / (2 * (1 - kb)) * 224 / 255);
                    v[at] = Clip(128 + (rgb[0] - luma) / (2 * (1 - kr)) * 224 / 255);
                }
            }
        }
    }

    // libswscale's conversion of the frame to the packed format, with the same matrix, limited to full range.
    std::vector<std::uint8_t> Converted(AVPixelFormat target, int colourspace, int bytesPerPixel) const
    {
        // Source and target have the same size, so nothing is scaled and only the format changes.
        SwsContext* context = sws_getContext(width, height, AV_PIX_FMT_YUV420P, width, height, target,
                                             SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr,
                                             nullptr);
        const int* coefficients = sws_getCoefficients(colourspace);
        // The 0 after the first table marks the source as limited range and the 1 after the second
        // marks the output as full range. Brightness stays at 0, and 1 << 16 is 1.0 for contrast
        // and saturation in 16.16 fixed point.
        sws_setColorspaceDetails(context, coefficients, 0, coefficients, 1, 0, 1 << 16, 1 << 16);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * bytesPerPixel);
        const std::uint8_t* const planes[4] = {y.data(), u.data(), v.data(), nullptr};
        const int strides[4] = {width, width / 2, width / 2, 0};
        std::uint8_t* const outPlanes[4] = {out.data(), nullptr, nullptr, nullptr};
        const int outStrides[4] = {width * bytesPerPixel, 0, 0, 0};
        sws_scale(context, planes, strides, 0, height, outPlanes, outStrides);
        sws_freeContext(context);
        return out;
    }

    // The order matters: members are initialised as they are declared, and v takes its size from
    // u.
    int width, height;
    std::vector<std::uint8_t> y, u, v;
};

// Copies rows of the given bytes into a picture plane.
void Fill(plane_t& plane, const std::uint8_t* pixels, int pitch, int lines)
{
    // Describes the tightly packed rows as a plane without padding, so that the copy can step
    // through source and target at their own pitches. The pixel pitch comes from the target, as
    // both hold the same format. The cast is there because plane_t has a writable pointer,
    // although this plane is only the source.
    plane_t source{const_cast<std::uint8_t*>(pixels), lines, pitch, plane.i_pixel_pitch, lines, pitch};
    plane_CopyPixels(&plane, &source);
}

class VoutDisplayOpengl : public testing::Test {
protected:
    // Opens a display of the window's size for the chroma, draws the picture that fill writes over the whole
    // window (from another thread, as the player's video thread does, when told) and answers what the window
    // shows.
    template <typename FillPicture>
    QImage Draw(QtGlTestProvider& gl, vlc_fourcc_t chroma, int width, int height, const char* chosen,
                FillPicture fill, bool fromAnotherThread = false)
    {
        // Lives for one call: the display is deleted through vgl before the function returns,
        // while the provider belongs to the caller and must last longer.
        OpenglDisplay display(&gl);
        video_format_t format{};
        video_format_Setup(&format, chroma, width, height, 1, 1);
        vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
        EXPECT_NE(vgl, nullptr);
        // Returns an empty image by hand, since an ASSERT cannot return one. ExpectBars then fails
        // on the size before it reads a pixel.
        if (vgl == nullptr)
            return QImage();
        EXPECT_EQ(FourccText::Name(format.i_chroma), chosen);
        picture_pool_t* pool = nullptr;
        {
            // In a scope of its own, so the context is free again before show takes it, perhaps on
            // another thread.
            const boost::shared_ptr<void> guard = gl.LockContext();
            pool = display.vout_display_opengl_GetPool(vgl, 1);
        }
        EXPECT_NE(pool, nullptr);
        picture_t* picture = pool != nullptr ? picture_pool_Get(pool) : nullptr;
        const auto show = [&] {
            // Taken inside the lambda, so the context is made current on the thread that draws and
            // not on the one that started it.
            const boost::shared_ptr<void> guard = gl.LockContext();
            fill(*picture);
            gl.glViewport(0, 0, width, height);
            display.vout_display_opengl_Prepare(vgl, picture, nullptr);
            display.vout_display_opengl_Display(vgl, &format);
            picture_Release(picture);
            // Checked while the context is still current; it covers filling, upload and draw
            // together.
            EXPECT_EQ(gl.glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        };
        // The thread is joined at once. The lambda refers to locals of this function, and the
        // window may be read only when the drawing is done.
        if (picture != nullptr && fromAnotherThread)
            std::thread(show).join();
        else if (picture != nullptr)
            show();
        const QImage shown = gl.ReadImage();
        display.vout_display_opengl_Delete(vgl);
        return shown;
    }

    // Each bar's centre on the middle row against the reference, 2 levels per channel.
    static void ExpectBars(const QImage& shown, const std::vector<std::uint8_t>& reference, int width, int height)
    {
        ASSERT_EQ(shown.size(), QSize(width, height));
        for (int bar = 0; bar < BAR_COUNT; ++bar) {
            SCOPED_TRACE("bar " + std::to_string(bar));
            // The middle of the bar: at 320 wide, bar 0 is read at column 20 and bar 7 at column
            // 300. That keeps away from the edges, where linear filtering of the half-size chroma
            // planes mixes neighbouring colours.
            const int x = (2 * bar + 1) * width / (2 * BAR_COUNT);
            const int y = height / 2;
            const QRgb pixel = shown.pixel(x, y);
            // The reference is packed RGB without padding, three bytes for each pixel, in rows of
            // exactly the width.
            const std::uint8_t* expected = &reference[(static_cast<std::size_t>(y) * width + x) * 3];
            EXPECT_NEAR(qRed(pixel), expected[0], 2);
            EXPECT_NEAR(qGreen(pixel), expected[1], 2);
            EXPECT_NEAR(qBlue(pixel), expected[2], 2);
        }
    }
};

// Ties a frame size to its matrix. The weights kr and kb make the frame and colourspace picks
// libswscale's table, so both must name the same standard, and it must be the one the display
// chooses for that height.
struct Size {
    int width, height;
    double kr, kb;
    int colourspace;
};
// Standard definition is converted with BT.601, taller pictures with BT.709.
const Size sizes[] = {{320, 240, 0.299, 0.114, SWS_CS_ITU601}, {1280, 720, 0.2126, 0.0722, SWS_CS_ITU709}};

} // namespace

// The frame goes through the YUV program on one side and through libswscale on the other. Both
// start from the same rounded samples, so only differences in the conversion itself show up.
TEST_F(VoutDisplayOpengl, YuvBarsShowTheColoursLibswscaleConvertsThemTo)
{
    for (const Size& size : sizes) {
        // Opened on this thread and drawn here or, in a context of its own, on another.
        for (const bool fromAnotherThread : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (fromAnotherThread ? " from another thread" : ""));
            const BarsFrame frame(size.width, size.height, size.kr, size.kb);
            QtGlTestProvider gl(size.width, size.height);
            const auto fill = [&](picture_t& picture) {
                // The three planes follow I420's order, Cb before Cr, and the chroma planes have
                // half the width and half the height.
                Fill(picture.p[0], frame.y.data(), size.width, size.height);
                Fill(picture.p[1], frame.u.data(), size.width / 2, size.height / 2);
                Fill(picture.p[2], frame.v.data(), size.width / 2, size.height / 2);
            };
            const QImage shown =
                Draw(gl, VLC_CODEC_I420, size.width, size.height, "I420", fill, fromAnotherThread);
            ExpectBars(shown, frame.Converted(AV_PIX_FMT_RGB24, size.colourspace, 3), size.width, size.height);
        }
    }
}

// RGBA is opened as RV32 and drawn without the YUV conversion, so the colours converted beforehand
// by libswscale should come back as they are. The reference is the same frame again in three bytes
// per pixel, the layout ExpectBars reads.
TEST_F(VoutDisplayOpengl, RgbaBarsShowThroughTheRv32Path)
{
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const BarsFrame frame(size.width, size.height, size.kr, size.kb);
        const std::vector<std::uint8_t> rgba = frame.Converted(AV_PIX_FMT_RGBA, size.colourspace, 4);
        QtGlTestProvider gl(size.width, size.height);
        const QImage shown = Draw(gl, VLC_CODEC_RGBA, size.width, size.height, "RV32", [&](picture_t& picture) {
            Fill(picture.p[0], rgba.data(), size.width * 4, size.height);
        });
        ExpectBars(shown, frame.Converted(AV_PIX_FMT_RGB24, size.colourspace, 3), size.width, size.height);
    }
}

// Takes the program text from a display running on a recording provider and loads it into the real
// GL by hand, where the error position and message can be read. The two chromas cover both orders
// of the chroma planes.
TEST_F(VoutDisplayOpengl, TheProgramsLoadOnThisGlWithoutAnError)
{
    struct Case {
        vlc_fourcc_t chroma;
    };
    const Case cases[] = {{VLC_CODEC_I420}, {VLC_CODEC_YV12}};
    QtGlTestProvider gl(64, 48);
    for (const Case& c : cases) {
        SCOPED_TRACE(FourccText::Name(c.chroma));
        // The text the display loads, as it hands it over.
        std::string text;
        {
            RecordingGlProvider recording;
            OpenglDisplay display(&recording);
            video_format_t format{};
            video_format_Setup(&format, c.chroma, 64, 48, 1, 1);
            vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
            ASSERT_NE(vgl, nullptr);
            const std::vector<Ordane::Testing::GlCall> programs = recording.Calls("glProgramStringARB");
            ASSERT_EQ(programs.size(), 1u);
            text = programs[0].text;
            display.vout_display_opengl_Delete(vgl);
        }
        const boost::shared_ptr<void> guard = gl.LockContext();
        // Valid only after the guard above has made the context current; the entry points are
        // looked up in it.
        QOpenGLContext* context = QOpenGLContext::currentContext();
        const auto gen = reinterpret_cast<PFNGLGENPROGRAMSARBPROC>(context->getProcAddress("glGenProgramsARB"));
        const auto bind = reinterpret_cast<PFNGLBINDPROGRAMARBPROC>(context->getProcAddress("glBindProgramARB"));
        const auto load = reinterpret_cast<PFNGLPROGRAMSTRINGARBPROC>(context->getProcAddress("glProgramStringARB"));
        const auto erase = reinterpret_cast<PFNGLDELETEPROGRAMSARBPROC>(context->getProcAddress("glDeleteProgramsARB"));
        ASSERT_TRUE(gen && bind && load && erase);
        // Each glGetError call hands back one stored error, so earlier ones are drained first and
        // the check after the load sees only its own.
        while (gl.glGetError() != GL_NO_ERROR) {
        }
        GLuint program = 0;
        gen(1, &program);
        bind(GL_FRAGMENT_PROGRAM_ARB, program);
        load(GL_FRAGMENT_PROGRAM_ARB, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(text.size()), text.data());
        // GL reports a program it cannot accept as GL_INVALID_OPERATION. The error position says
        // more: it is -1 when the text was loaded, otherwise the place in the text where it
        // failed.
        EXPECT_NE(gl.glGetError(), static_cast<GLenum>(GL_INVALID_OPERATION));
        GLint errorPosition = 0;
        gl.glGetIntegerv(GL_PROGRAM_ERROR_POSITION_ARB, &errorPosition);
        EXPECT_EQ(errorPosition, -1) << gl.glGetString(GL_PROGRAM_ERROR_STRING_ARB);
        erase(1, &program);

        // And the display keeps its own.
        OpenglDisplay display(&gl);
        video_format_t format{};
        video_format_Setup(&format, c.chroma, 64, 48, 1, 1);
        vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
        ASSERT_NE(vgl, nullptr);
        // A program that GL refuses is deleted again, so a name still set here means the display
        // loaded its own successfully.
        EXPECT_NE(vgl->program, 0u);
        display.vout_display_opengl_Delete(vgl);
    }
}

// Uses the limit of the GL the test runs on. A frame 16 columns wider must be refused without a
// change to the format, and one exactly at the limit must open and get its textures.
TEST_F(VoutDisplayOpengl, AFrameBeyondTheTextureLimitLeavesTheDisplayUnopened)
{
    QtGlTestProvider gl(64, 48);
    GLint limit = 0;
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    }
    ASSERT_GT(limit, 0);
    OpenglDisplay display(&gl);
    video_format_t format{};
    // The height is kept at 16, so that even a very wide frame needs little memory.
    video_format_Setup(&format, VLC_CODEC_I420, limit + 16, 16, 1, 1);
    EXPECT_EQ(display.vout_display_opengl_New(&format, nullptr, nullptr), nullptr);
    EXPECT_EQ(format.i_width, static_cast<unsigned>(limit + 16));

    // At the limit itself GL takes the textures.
    if (limit > PICTURE_MAX_SIDE)
        return;
    // Reached only where pictures may be as wide as GL allows, as the check before leaves the test
    // on a larger limit.
    video_format_Setup(&format, VLC_CODEC_I420, limit, 16, 1, 1);
    vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
    ASSERT_NE(vgl, nullptr);
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        EXPECT_NE(display.vout_display_opengl_GetPool(vgl, 1), nullptr);
        // The textures are allocated while the pool is made, so an allocation GL refused would
        // show up here.
        EXPECT_EQ(gl.glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    display.vout_display_opengl_Delete(vgl);
}

TEST_F(VoutDisplayOpengl, ARegionIsBlendedOverThePictureAtItsPlace)
{
    const int width = 320, height = 240;
    QtGlTestProvider gl(width, height);
    OpenglDisplay display(&gl);
    video_format_t format{};
    video_format_Setup(&format, VLC_CODEC_I420, width, height, 1, 1);
    vout_display_opengl_t* vgl = display.vout_display_opengl_New(&format, nullptr, nullptr);
    ASSERT_NE(vgl, nullptr);
    // A mid-grey picture (Y 126 is RGB 128 in limited range) under a red region of 64x48 at (160, 120), half
    // transparent.
    subpicture_t* subpicture =
        subpicture_NewFromPicture(nullptr, picture_New(VLC_CODEC_RGBA, 64, 48, 1, 1), VLC_CODEC_RGBA);
    ASSERT_NE(subpicture, nullptr);
    // The same as the window, so the region's position and size count directly in window pixels.
    subpicture->i_original_picture_width = width;
    subpicture->i_original_picture_height = height;
    subpicture_region_t* region = subpicture->p_region;
    region->i_x = 160;
    region->i_y = 120;
    region->i_alpha = 128;
    const plane_t& regionPlane = region->p_picture->p[0];
    for (int row = 0; row < 48; ++row) {
        for (int x = 0; x < 64; ++x) {
            // Steps by the plane's pitch and not by 64 * 4, because its rows may have padding.
            std::uint8_t* pixel = regionPlane.p_pixels + row * regionPlane.i_pitch + x * 4;
            pixel[0] = 255;
            pixel[1] = pixel[2] = 0;
            pixel[3] = 255;
        }
    }
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        picture_t* picture = picture_pool_Get(display.vout_display_opengl_GetPool(vgl, 1));
        ASSERT_NE(picture, nullptr);
        const std::uint8_t grey[3] = {126, 128, 128};
        for (int j = 0; j < 3; ++j) {
            // Fills only the visible bytes of each line; what lies beyond them is not drawn.
            for (int row = 0; row < picture->p[j].i_visible_lines; ++row)
                std::memset(picture->p[j].p_pixels + row * picture->p[j].i_pitch, grey[j],
                            static_cast<std::size_t>(picture->p[j].i_visible_pitch));
        }
        gl.glViewport(0, 0, width, height);
        display.vout_display_opengl_Prepare(vgl, picture, subpicture);
        display.vout_display_opengl_Display(vgl, &format);
        picture_Release(picture);
    }
    const QImage shown = gl.ReadImage();
    struct Case {
        int x, y;
        int r, g, b;
    };
    const Case cases[] = {{192, 144, 192, 64, 64}, {161, 121, 192, 64, 64}, {222, 166, 192, 64, 64},
                          {150, 144, 128, 128, 128}, {192, 110, 128, 128, 128}, {230, 144, 128, 128, 128},
                          {192, 175, 128, 128, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        const QRgb pixel = shown.pixel(c.x, c.y);
        EXPECT_NEAR(qRed(pixel), c.r, 3);
        EXPECT_NEAR(qGreen(pixel), c.g, 3);
        EXPECT_NEAR(qBlue(pixel), c.b, 3);
    }
    subpicture_Delete(subpicture);
    display.vout_display_opengl_Delete(vgl);
}
