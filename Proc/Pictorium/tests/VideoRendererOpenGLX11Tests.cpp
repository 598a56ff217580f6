/*
 * Draws frames of four known colours through VideoRendererOpenGL over a Qt GL context and checks
 * the picture by reading the window back as a QImage. Quadrants makes a frame, Renderer joins a
 * provider with a renderer, and the tests compare the shown pixels with the colour table the frame
 * came from. One provider hides an extension to send the display down its other path. The renderer
 * registers as the provider's user, so the provider has to outlive it, and the tests' own GL calls
 * run under LockContext.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <GL/gl.h>

#include <QImage>
#include <QWindow>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"
#include "Proc/Pictorium/Types/ComputeImageRect.h"
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;
using Ordane::Testing::QtGlTestProvider;

namespace {

struct Rgb {
    int r, g, b;
};

// Top left, top right, bottom left, bottom right.
const Rgb quadrants[4] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}};

std::uint8_t Clip(double value)
{
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value + 0.5);
}

// A frame of the four quadrants' colours in the pixel format: planar or semi-planar 4:2:0 in limited range, BT.601
// up to 576 lines and BT.709 above, or BGRA.
boost::intrusive_ptr<IDataVideo> Quadrants(AVPixelFormat format, int width, int height)
{
    // The weights of red and blue in the luma; green takes the rest. With the weights for up to
    // 576 lines, the colour 200, 40, 40 has a luma of 87.84 and is stored as Y 91, U 104, V 198.
    const double kr = height > 576 ? 0.2126 : 0.299;
    const double kb = height > 576 ? 0.0722 : 0.114;
    std::vector<std::uint8_t> y(static_cast<std::size_t>(width) * height);
    // Chroma has half the size in both directions, so width and height must be even: in an odd
    // width the last column's x / 2 would already index the next chroma row.
    std::vector<std::uint8_t> u(static_cast<std::size_t>(width / 2) * (height / 2));
    std::vector<std::uint8_t> v(u.size());
    std::vector<std::uint8_t> uv(u.size() * 2);
    std::vector<std::uint8_t> bgra(y.size() * 4);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const Rgb& c = quadrants[(row < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            const std::size_t at = static_cast<std::size_t>(row) * width + x;
            const double luma = kr * c.r + (1 - kr - kb) * c.g + kb * c.b;
            y[at] = Clip(16 + luma * 219 / 255);
            bgra[at * 4] = static_cast<std::uint8_t>(c.b);
            bgra[at * 4 + 1] = static_cast<std::uint8_t>(c.g);
            bgra[at * 4 + 2] = static_cast<std::uint8_t>(c.r);
            bgra[at * 4 + 3] = 255;
            // Each 2x2 block takes its chroma from its top left pixel without averaging. That is
            // exact as long as the quadrants meet at even coordinates, as they do at 160, 120 in a
            // 320x240 frame.
            if (row % 2 == 0 && x % 2 == 0) {
                const std::size_t half = static_cast<std::size_t>(row / 2) * (width / 2) + x / 2;
                u[half] = Clip(128 + (c.b - luma) / (2 * (1 - kb)) * 224 / 255);
                v[half] = Clip(128 + (c.r - luma) / (2 * (1 - kr)) * 224 / 255);
                uv[half * 2] = u[half];
                uv[half * 2 + 1] = v[half];
            }
        }
    }
    const std::uint8_t* planes[4] = {y.data(), u.data(), v.data(), nullptr};
    int strides[4] = {width, width / 2, width / 2, 0};
    // The interleaved plane holds width / 2 pairs of U and V in a row, hence a stride of the full
    // width.
    if (format == AV_PIX_FMT_NV12) {
        planes[1] = uv.data();
        strides[1] = width;
    } else if (format == AV_PIX_FMT_BGRA) {
        planes[0] = bgra.data();
        strides[0] = width * 4;
    }
    return MediaDataVideo::CreateFromPlanes(format, width, height, 1, 1, planes, strides, 0, 40000);
}

// A GL without fragment programs, so that the display takes the RGB path.
class NoProgramProvider : public QtGlTestProvider {
public:
    using QtGlTestProvider::QtGlTestProvider;

    // The pointer returned for GL_EXTENSIONS points into m_extensions and holds until the next
    // such query rebuilds the string. Whole names are compared, so a longer name that merely
    // contains the removed one stays in the list.
    const GLubyte* glGetString(GLenum name) override
    {
        const GLubyte* text = QtGlTestProvider::glGetString(name);
        if (name != GL_EXTENSIONS || text == nullptr)
            return text;
        m_extensions.clear();
        const std::string all = reinterpret_cast<const char*>(text);
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find(' ', start);
            // The last name may have no space after it; start then moves past the end and the loop
            // stops.
            if (end == std::string::npos)
                end = all.size();
            const std::string token = all.substr(start, end - start);
            if (!token.empty() && token != "GL_ARB_fragment_program")
                m_extensions += (m_extensions.empty() ? "" : " ") + token;
            start = end + 1;
        }
        return reinterpret_cast<const GLubyte*>(m_extensions.c_str());
    }

private:
    std::string m_extensions;
};

// Sets the renderer up over the provider as the playback widget does: configured, GL objects made when the
// context is ready, then resized to the window.
boost::intrusive_ptr<VideoRendererOpenGL> Renderer(QtGlTestProvider& gl)
{
    boost::intrusive_ptr<VideoRendererOpenGL> renderer(new VideoRendererOpenGL);
    // SetParams has to come first: it makes the renderer the provider's OpenglUser, through which
    // the next two calls reach it.
    renderer->SetParams(CreateOpenGLConfigurator(&gl));
    gl.OpenglUser()->CreateOpenglObjects();
    gl.OpenglUser()->OnResizeEvent(gl.Window().width(), gl.Window().height());
    return renderer;
}

void ExpectColour(const QImage& shown, int x, int y, const Rgb& expected, int tolerance)
{
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    const QRgb pixel = shown.pixel(x, y);
    EXPECT_NEAR(qRed(pixel), expected.r, tolerance);
    EXPECT_NEAR(qGreen(pixel), expected.g, tolerance);
    EXPECT_NEAR(qBlue(pixel), expected.b, tolerance);
}

bool Differs(QRgb pixel, const Rgb& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.r) > tolerance || std::abs(qGreen(pixel) - colour.g) > tolerance ||
           std::abs(qBlue(pixel) - colour.b) > tolerance;
}

} // namespace

TEST(VideoRendererOpenGLX11, TheQuadrantsShowTheirColoursWhateverTheFramesFormatAndTheDisplaysPath)
{
    struct Case {
        const char* name;
        AVPixelFormat format;
        bool withoutProgram;
    };
    const Case cases[] = {
        {"I420", AV_PIX_FMT_YUV420P, false},
        {"NV12, converted", AV_PIX_FMT_NV12, false},
        {"BGRA, converted", AV_PIX_FMT_BGRA, false},
        {"I420 on the RGB path", AV_PIX_FMT_YUV420P, true},
        {"BGRA on the RGB path", AV_PIX_FMT_BGRA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the renderer, so that the provider is destroyed after it even when an
        // assertion leaves the test early.
        std::unique_ptr<QtGlTestProvider> gl(c.withoutProgram ? new NoProgramProvider(640, 480)
                                                              : new QtGlTestProvider(640, 480));
        boost::intrusive_ptr<VideoRendererOpenGL> renderer = Renderer(*gl);
        renderer->DisplayImage(Quadrants(c.format, 320, 240));
        const QImage shown = gl->ReadImage();
        ASSERT_EQ(shown.size(), QSize(640, 480));
        // Fitted, the frame fills the window: each quadrant's centre.
        for (int q = 0; q < 4; ++q)
            ExpectColour(shown, q % 2 == 0 ? 160 : 480, q < 2 ? 120 : 360, quadrants[q], 8);
        {
            // glGetError reports on the context current in the calling thread, so it is asked
            // while the guard is held. The block releases the guard before the renderer is let go.
            const boost::shared_ptr<void> guard = gl->LockContext();
            EXPECT_EQ(gl->glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        }
        // Letting the renderer go while the provider still lives shows that it takes itself off as
        // the provider's user.
        renderer = nullptr;
        EXPECT_EQ(gl->OpenglUser(), nullptr);
    }
}

TEST(VideoRendererOpenGLX11, A4By3FrameInAWideWindowLeavesBarsOfTheBackgroundAtThePlacedEdges)
{
    const int width = 640, height = 360;
    QtGlTestProvider gl(width, height);
    boost::intrusive_ptr<VideoRendererOpenGL> renderer = Renderer(gl);
    const Rgb background = {40, 80, 120};
    renderer->SetBackgroundColor(40, 80, 120);
    renderer->DisplayImage(Quadrants(AV_PIX_FMT_YUV420P, 320, 240));
    const QImage shown = gl.ReadImage();
    ASSERT_EQ(shown.size(), QSize(width, height));

    PlayerRect area;
    SetRect(&area, 0, 0, width, height);
    // At 360 lines a 4:3 picture is 480 wide, which leaves (640 - 480) / 2 = 80 pixels on each
    // side: 80 to 560.
    const PlayerRect placed = ComputeImageRect(area, IVideoRendererControl::rmFit, 320, 240, 4.0 / 3.0);
    ASSERT_EQ(placed.left, 80);
    ASSERT_EQ(placed.right, 560);
    // One row through the upper quadrants and one through the lower, so that all four colours meet
    // a bar.
    for (const int y : {height / 4, 3 * height / 4}) {
        SCOPED_TRACE("row " + std::to_string(y));
        ExpectColour(shown, static_cast<int>(placed.left) / 2, y, background, 1);
        ExpectColour(shown, static_cast<int>(placed.right + width) / 2, y, background, 1);
        // If no pixel differs from the background both stay -1, and the checks below fail.
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (Differs(shown.pixel(x, y), background, 8)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        EXPECT_NEAR(first, placed.left, 1);
        EXPECT_NEAR(last, placed.right - 1, 1);
    }
}

TEST(VideoRendererOpenGLX11, FramesFromAWorkerThreadAndPaintsOfTheGuiThreadShareTheContextCleanly)
{
    const int count = 1000;
    QtGlTestProvider gl(160, 120);
    boost::intrusive_ptr<VideoRendererOpenGL> renderer = Renderer(gl);
    // The worker's first frame also makes the GL objects of the frame's size while the GUI thread paints.
    const boost::intrusive_ptr<IDataVideo> frame = Quadrants(AV_PIX_FMT_YUV420P, 160, 120);
    GLenum workerError = GL_NO_ERROR;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i)
            renderer->DisplayImage(frame);
        // Read in the worker after its last frame; the main thread looks at workerError only after
        // join, so the variable needs no lock.
        const boost::shared_ptr<void> guard = gl.LockContext();
        workerError = gl.glGetError();
    });
    for (int i = 0; i < count; ++i)
        gl.OpenglUser()->OnPaintEvent();
    worker.join();
    EXPECT_EQ(workerError, static_cast<GLenum>(GL_NO_ERROR));
    // One more paint with the worker gone, so that the window read below shows the finished frame
    // however the two threads interleaved.
    gl.OpenglUser()->OnPaintEvent();
    {
        const boost::shared_ptr<void> guard = gl.LockContext();
        EXPECT_EQ(gl.glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    const QImage shown = gl.ReadImage();
    ASSERT_EQ(shown.size(), QSize(160, 120));
    for (int q = 0; q < 4; ++q)
        ExpectColour(shown, q % 2 == 0 ? 40 : 120, q < 2 ? 30 : 90, quadrants[q], 8);
}
