/*
 * Drives the OpenGL renderer without a real GL: a recording provider plays the widget, logs the GL
 * calls and tracks the live textures and programs. Frames go in through DisplayImage, widget
 * events through the IOpenglUser that the renderer registers with the provider, and the tests read
 * viewports, uploads and buffer swaps from the log. A provider has to be set before widget events
 * can be sent, and the log is usually cleared right before the step under test. The rest covers
 * the context guard, overlays, and the change and end of renderer and provider.
 */
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"
#include "Proc/Pictorium/tests/support/RecordingGlProvider.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;
using Ordane::Testing::GlCall;
using Ordane::Testing::RecordingGlProvider;

namespace {

// A frame whose planes hold the bytes of value row by row: plane p, row r, byte i gets value(p, r, i).
template <typename Value>
boost::intrusive_ptr<IDataVideo> Frame(AVPixelFormat format, int width, int height, Value value, int sarNum = 1,
                                       int sarDen = 1)
{
    // Four bytes a pixel is enough for the widest format used here, BGRA. Narrower planes just
    // have unused bytes at the end of each row, which also makes the stride differ from the width.
    const int stride = width * 4;
    std::vector<std::vector<std::uint8_t>> planes(4, std::vector<std::uint8_t>(
                                                         static_cast<std::size_t>(stride) * height));
    for (int p = 0; p < 4; ++p) {
        for (int r = 0; r < height; ++r) {
            for (int i = 0; i < stride; ++i)
                planes[static_cast<std::size_t>(p)][static_cast<std::size_t>(r) * stride + i] = value(p, r, i);
        }
    }
    // The planes end with this function, so the frame may not go on pointing into them.
    const std::uint8_t* const data[4] = {planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data()};
    const int strides[4] = {stride, stride, stride, stride};
    return MediaDataVideo::CreateFromPlanes(format, width, height, sarNum, sarDen, data, strides, 0, 40000);
}

// 128 is the neutral value of both chroma planes, so the picture is a plain grey in YUV and in
// RGB.
boost::intrusive_ptr<IDataVideo> Grey(int width, int height, int sarNum = 1, int sarDen = 1)
{
    return Frame(AV_PIX_FMT_YUV420P, width, height, [](int, int, int) { return std::uint8_t(128); }, sarNum,
                 sarDen);
}

// A recording provider that also tells how deeply one thread held its guard at most.
class DepthRecordingProvider : public RecordingGlProvider {
public:
    // The depth rises once the real guard is held and falls in the deleter, before the captured
    // inner guard is let go. Both changes thus happen under the guard, and the count belongs to
    // the thread that holds it.
    boost::shared_ptr<void> LockContext() override
    {
        const boost::shared_ptr<void> inner = RecordingGlProvider::LockContext();
        // No guard was given, so no level is counted.
        if (!inner)
            return inner;
        maxDepth = std::max(maxDepth.load(), ++depth);
        return boost::shared_ptr<void>(inner.get(), [this, inner](void*) { --depth; });
    }

    // Back at 0 once each guard handed out has been released.
    std::atomic<int> depth{0};
    std::atomic<int> maxDepth{0};
};

// A renderer configured with a recording provider, whose widget made its GL objects (at no size yet, as a widget
// does before its first resize); the log starts after that.
class VideoRendererOpenGLTest : public testing::Test {
protected:
    void SetUp() override
    {
        renderer->SetParams(CreateOpenGLConfigurator(&gl));
        // An assertion, because Widget() dereferences this pointer in the next step.
        ASSERT_EQ(gl.OpenglUser(), static_cast<IOpenglUser*>(renderer.get()));
        Widget().CreateOpenglObjects();
        gl.ClearLog();
    }

    // Reaches the renderer the way a widget does, through the provider's user. It needs a
    // registered user: after the renderer is gone or has another provider, there is nothing to
    // refer to.
    IOpenglUser& Widget() { return *gl.OpenglUser(); }

    // How many displays were made: each reads the extensions once.
    int Openings() const
    {
        // glGetString is asked for other strings too, such as the renderer name, so the argument
        // decides.
        const std::vector<GlCall> calls = gl.Calls("glGetString");
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const GlCall& call) {
            return call.args[0] == GL_EXTENSIONS;
        }));
    }

    // Gives x, y, width and height, or an empty list if no viewport was set. That differs from
    // 0,0,0,0, which is a viewport set while there is no picture.
    std::vector<double> LastViewport() const
    {
        const std::vector<GlCall> calls = gl.Calls("glViewport");
        return calls.empty() ? std::vector<double>() : calls.back().args;
    }

    // The size of the largest live texture: the luma plane's.
    std::pair<GLsizei, GLsizei> LumaTexture() const
    {
        // Pairs compare by width and then by height, which is enough to find the luma plane, as
        // the chroma planes of I420 have half its size. Stays 0,0 when no texture is alive.
        std::pair<GLsizei, GLsizei> largest(0, 0);
        for (const GLuint texture : gl.LiveTextures())
            largest = std::max(largest, gl.TextureSize(texture));
        return largest;
    }

    DepthRecordingProvider gl;
    // Declared after gl and so destroyed before it: the renderer still reaches its provider when
    // it frees its GL objects.
    boost::intrusive_ptr<VideoRendererOpenGL> renderer{new VideoRendererOpenGL};
};

} // namespace

TEST_F(VideoRendererOpenGLTest, GlObjectsAreMadeForTheFrameOrTheWidgetBeforeThePaint)
{
    enum Kind { resize, frame, nullFrame, prepare, paint };
    // The size is unused for nullFrame and paint, whose rows give 0, 0.
    struct Step {
        Kind kind;
        int width, height;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int openings;
        std::pair<GLsizei, GLsizei> luma;
        std::vector<double> viewport;
    };
    const std::vector<double> none = {0, 0, 0, 0};
    // No resize mode is set, and the pictures are fitted. In the last row 320x240 in a widget of
    // 400x200 is 200 high and 200 * 4 / 3, so 266, wide, with (400 - 266) / 2 = 67 pixels on the
    // left. After preparing the current size the kept frame is drawn 1:1: 480x480 with (640 - 480)
    // / 2 = 80 on the left.
    const Case cases[] = {
        {"a null frame shows the background in objects of the widget's size",
         {{resize, 640, 480}, {nullFrame, 0, 0}}, 1, {640, 480}, none},
        {"two frames of one size make the objects once", {{resize, 640, 480}, {frame, 320, 240}, {frame, 320, 240}},
         1, {320, 240}, {0, 0, 640, 480}},
        {"a frame of another size makes them again", {{resize, 640, 480}, {frame, 320, 240}, {frame, 160, 120}}, 2,
         {160, 120}, {0, 0, 640, 480}},
        {"a frame of the size the widget took without a frame", {{resize, 640, 480}, {frame, 640, 480}}, 1,
         {640, 480}, {0, 0, 640, 480}},
        {"preparing the current size keeps the frame, shown square until the next one",
         {{resize, 640, 480}, {frame, 320, 240}, {prepare, 320, 240}, {paint, 0, 0}}, 1, {320, 240},
         {80, 0, 480, 480}},
        {"preparing another size drops it", {{resize, 640, 480}, {frame, 320, 240}, {prepare, 160, 120}}, 2,
         {160, 120}, none},
        {"a paint before any frame", {{resize, 640, 480}, {paint, 0, 0}}, 0, {0, 0}, none},
        {"a resize under a stored frame moves the picture only",
         {{resize, 640, 480}, {frame, 320, 240}, {resize, 400, 200}, {paint, 0, 0}}, 1, {320, 240},
         {67, 0, 266, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.ClearLog();
        // The assignment destroys the old renderer, which frees its textures and leaves the
        // provider, before the new one registers. Textures of the row before would otherwise count
        // in LumaTexture.
        renderer = new VideoRendererOpenGL;
        renderer->SetParams(CreateOpenGLConfigurator(&gl));
        Widget().CreateOpenglObjects();
        // Making the objects opens a display as well, so the steps are counted from here.
        const int before = Openings();
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case resize:
                Widget().OnResizeEvent(step.width, step.height);
                break;
            case frame:
                renderer->DisplayImage(Grey(step.width, step.height));
                break;
            case nullFrame:
                renderer->DisplayImage(nullptr);
                break;
            case prepare:
                renderer->PrepareForRender(static_cast<unsigned>(step.width), static_cast<unsigned>(step.height));
                break;
            case paint:
                Widget().OnPaintEvent();
                break;
            }
        }
        EXPECT_EQ(Openings() - before, c.openings);
        EXPECT_EQ(LumaTexture(), c.luma);
        EXPECT_EQ(LastViewport(), c.viewport);
        EXPECT_EQ(gl.BadUploads(), 0);
        EXPECT_EQ(gl.CallsOutsideGuard(), 0);
        // The objects are made before the paint that shows the frame presents.
        const std::vector<GlCall> log = gl.Log();
        // Searching from the back finds the last swap and the last opening of the log.
        const auto lastSwap = std::find_if(log.rbegin(), log.rend(), [](const GlCall& call) {
            return call.name == "SwapBuffers";
        });
        const auto lastOpening = std::find_if(log.rbegin(), log.rend(), [](const GlCall& call) {
            return call.name == "glGetString" && call.args[0] == GL_EXTENSIONS;
        });
        // Without an opening among the steps there is no order to check, and in the row with a
        // paint before any frame no frame has been shown.
        if (c.openings > 0) {
            ASSERT_NE(lastSwap, log.rend());
            // base() of a reverse iterator is the forward position just after the element it
            // refers to, so the greater base is the later call.
            EXPECT_GT(lastSwap.base(), lastOpening.base());
        }
    }
}

TEST_F(VideoRendererOpenGLTest, TheViewportIsThePlacementOfTheFrameInTheWidget)
{
    struct Case {
        const char* name;
        IVideoRendererControl::EResizeMode mode;
        int width, height, sarNum, sarDen;
        double overrideAspect;
        std::vector<double> viewport;
    };
    // For 320x240 in 1600x900, fit scales by 3.75 to 1200x900 with 200 on each side; crop scales
    // by 5 to 1600x1200, which starts 150 outside. 720x576 at 12:11 is about 1227 wide at a height
    // of 900; the margin (1600 - 1227) / 2 is cut to 186, and 1600 - 2 * 186 makes the picture
    // 1228 wide. An override of 1.0 gives 900x900 with 350 on each side.
    const Case cases[] = {
        {"fit", IVideoRendererControl::rmFit, 320, 240, 1, 1, 0.0, {200, 0, 1200, 900}},
        {"crop reaches outside", IVideoRendererControl::rmCrop, 320, 240, 1, 1, 0.0, {0, -150, 1600, 1200}},
        {"original size, centred", IVideoRendererControl::rmOriginalSize, 640, 480, 1, 1, 0.0, {480, 210, 640, 480}},
        {"stretch", IVideoRendererControl::rmStretch, 320, 240, 1, 1, 0.0, {0, 0, 1600, 900}},
        {"the sample aspect widens the picture, one pixel more for an odd margin", IVideoRendererControl::rmFit,
         720, 576, 12, 11, 0.0, {186, 0, 1228, 900}},
        {"the override aspect beats the frame's", IVideoRendererControl::rmFit, 320, 240, 1, 1, 1.0,
         {350, 0, 900, 900}},
    };
    Widget().OnResizeEvent(1600, 900);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->SetResizeMode(c.mode);
        // 0.0 in the table means no override. The null pointer is passed each time because the
        // renderer is shared by all rows and would keep an earlier override.
        renderer->SetOverrideAspectRatio(c.overrideAspect != 0.0 ? &c.overrideAspect : nullptr);
        renderer->DisplayImage(Grey(c.width, c.height, c.sarNum, c.sarDen));
        EXPECT_EQ(LastViewport(), c.viewport);
        // A redraw places the stored frame the same way.
        gl.ClearLog();
        // With the log cleared, a redraw that painted nothing would leave LastViewport empty and
        // not pass on the earlier result.
        renderer->RedrawLastImage();
        EXPECT_EQ(LastViewport(), c.viewport);
    }
}

TEST_F(VideoRendererOpenGLTest, APaintClearsToTheBackgroundColourFirst)
{
    Widget().OnResizeEvent(64, 48);
    renderer->DisplayImage(Grey(32, 24));
    renderer->SetBackgroundColor(51, 102, 255);
    // Cleared after the colour is set, so that the log starts with the paint itself and its first
    // two entries can be checked by position.
    gl.ClearLog();
    Widget().OnPaintEvent();
    const std::vector<GlCall> log = gl.Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].name, "glClearColor");
    // 51 / 255 is 0.2 and 102 / 255 is 0.4. The float literals matter: the call takes floats and
    // the log holds doubles, so 0.2 as a double would not be equal.
    EXPECT_EQ(log[0].args, (std::vector<double>{0.2f, 0.4f, 1.0f, 1.0f}));
    EXPECT_EQ(log[1].name, "glClear");
    EXPECT_EQ(log[1].args, (std::vector<double>{GL_COLOR_BUFFER_BIT}));
    EXPECT_EQ(gl.Calls("SwapBuffers").size(), 1u);
}

TEST_F(VideoRendererOpenGLTest, TheOutputRectIsKeptButNeverReported)
{
    const Rect output{10, 20, 300, 200};
    renderer->SetOutputRect(&output);
    Widget().OnResizeEvent(640, 480);
    renderer->DisplayImage(Grey(320, 240));
    // Four different values tell a rectangle that was left alone from one that was set to zeros.
    Rect rect{1, 2, 3, 4};
    renderer->GetOutputRect(rect);
    EXPECT_EQ(std::vector<int>({rect.x, rect.y, rect.width, rect.height}), std::vector<int>({1, 2, 3, 4}));
    renderer->GetRectFilledByImage(rect);
    EXPECT_EQ(std::vector<int>({rect.x, rect.y, rect.width, rect.height}), std::vector<int>({0, 0, 0, 0}));
    // The picture fills the whole widget, not the output rect.
    EXPECT_EQ(LastViewport(), (std::vector<double>{0, 0, 640, 480}));
}

TEST_F(VideoRendererOpenGLTest, CreatingTwiceMakesOneDisplay)
{
    // SetUp has already made the objects. Without this release neither of the two calls below
    // would have a display to open, and the count would be 0.
    Widget().ReleaseOpenglObjects();
    gl.ClearLog();
    Widget().CreateOpenglObjects();
    Widget().CreateOpenglObjects();
    EXPECT_EQ(Openings(), 1);
}

TEST_F(VideoRendererOpenGLTest, AnOddHeightFrameFillsEveryChromaLineOfThePicture)
{
    const int width = 64, height = 33;
    Widget().OnResizeEvent(width, height);
    // A first frame leaves zero chroma in the picture; chroma line r of the second one is 100 + r. The frame has
    // (33 + 1) / 2 chroma lines, the picture 33 / 2.
    renderer->DisplayImage(Frame(AV_PIX_FMT_YUV420P, width, height, [](int, int, int) { return std::uint8_t(0); }));
    // Leaves the uploads of the second frame alone in the log.
    gl.ClearLog();
    renderer->DisplayImage(Frame(AV_PIX_FMT_YUV420P, width, height,
                                 [](int p, int r, int) { return std::uint8_t(p == 0 ? 128 : 100 + r); }));
    const std::vector<GlCall> uploads = gl.Calls("glTexSubImage2D");
    const std::vector<GlCall> rowLengths = gl.Calls("glPixelStorei");
    ASSERT_EQ(uploads.size(), 3u);
    // Row lengths and uploads are paired by position, which holds as long as each plane sets one
    // value before its upload.
    ASSERT_EQ(rowLengths.size(), 3u);
    for (std::size_t plane = 1; plane < 3; ++plane) {
        SCOPED_TRACE("plane " + std::to_string(plane));
        const auto* pixels = static_cast<const std::uint8_t*>(uploads[plane].data);
        // Argument 1 is the value given to glPixelStorei, the distance between rows in pixels,
        // which is also bytes for these 8-bit planes.
        const std::size_t rowLength = static_cast<std::size_t>(rowLengths[plane].args[1]);
        // The 16 chroma lines of the picture have to read 100 to 115. A line that was not copied
        // would still show the 0 of the first frame; the last one, row 15, is the one at risk when
        // an odd height is halved.
        for (std::size_t row = 0; row < height / 2; ++row) {
            EXPECT_EQ(pixels[row * rowLength], 100 + row) << "row " << row;
            // The last of the 32 samples in the line, so a line copied in part fails as well.
            EXPECT_EQ(pixels[row * rowLength + width / 2 - 1], 100 + row) << "row " << row;
        }
    }
}

TEST_F(VideoRendererOpenGLTest, TheDisplaysChromaDecidesWhatTheFrameIsConvertedTo)
{
    // B 10, G 20, R 30 in BGRA (luma 35 in limited range); grey 128 in I420, which limited range shows as 130.
    const auto bgra = [](int, int, int i) {
        // The index is a byte offset in the row, and a row starts at a pixel, so i % 4 is the
        // colour component.
        static const std::uint8_t pixel[4] = {10, 20, 30, 255};
        return pixel[i % 4];
    };
    // YUV display needs both extensions; the rows with just one of them expect RGB.
    const char* const both = "GL_ARB_multitexture GL_ARB_fragment_program";
    struct Case {
        const char* name;
        const char* extensions;
        const char* glRenderer;
        bool bgraFrame;
        std::size_t planes;
        std::vector<int> firstBytes;
        int tolerance;
    };
    // Three planes mean that the display takes YUV, one that it takes RGB. The tolerance is 0
    // where bytes are passed on or merely reordered, and 2 where a colour conversion may round. A
    // software GL gets RGB although it offers both extensions, so the renderer name counts too.
    const Case cases[] = {
        {"YUV display, I420 frame as it is", both, "Recording", false, 3, {128}, 0},
        {"YUV display, BGRA frame converted", both, "Recording", true, 3, {35}, 2},
        {"RGB display without a program, BGRA frame as R, G, B, x", "GL_ARB_multitexture", "Recording", true, 1,
         {30, 20, 10}, 0},
        {"RGB display without multitexture, I420 frame as RGB", "GL_ARB_fragment_program", "Recording", false, 1,
         {130, 130, 130}, 2},
        {"a GL on the graphics card keeps the program", both, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, 3,
         {128}, 0},
        {"llvmpipe gets RGB, program or not", both, "llvmpipe (LLVM 15.0.6, 256 bits)", false, 1, {130, 130, 130},
         2},
        {"softpipe likewise", both, "softpipe", false, 1, {130, 130, 130}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gl.SetExtensions(c.extensions);
        gl.SetRendererName(c.glRenderer);
        // A new renderer for each row, because a display reads the extensions once, when it is
        // opened. The strings are therefore set before this point.
        renderer = new VideoRendererOpenGL;
        renderer->SetParams(CreateOpenGLConfigurator(&gl));
        Widget().OnResizeEvent(64, 48);
        gl.ClearLog();
        renderer->DisplayImage(c.bgraFrame ? Frame(AV_PIX_FMT_BGRA, 32, 24, bgra) : Grey(32, 24));
        const std::vector<GlCall> uploads = gl.Calls("glTexSubImage2D");
        // Ends the test on a wrong number of planes, as the code below reads the first upload and
        // its plane layout.
        ASSERT_EQ(uploads.size(), c.planes);
        // The first pixel's colours of the one RGB plane, or the first luma sample.
        const auto* pixels = static_cast<const std::uint8_t*>(uploads[0].data);
        for (std::size_t k = 0; k < c.firstBytes.size(); ++k)
            EXPECT_NEAR(pixels[k], c.firstBytes[k], c.tolerance) << "byte " << k;
        if (c.planes == 1) {
            // Arguments 6 and 4 of glTexSubImage2D are the pixel format and the width.
            EXPECT_EQ(uploads[0].args[6], GL_RGBA);
            EXPECT_EQ(uploads[0].args[4], 32);
        }
        EXPECT_EQ(gl.BadUploads(), 0);
    }
}

// The overlay's format has to be exactly BGRA. RGBA is refused although its pixels have the same
// size, since its components are in another order.
TEST_F(VideoRendererOpenGLTest, OnlyBgraOverlaysAreTaken)
{
    struct Case {
        AVPixelFormat format;
        bool taken;
    };
    const Case cases[] = {{AV_PIX_FMT_BGRA, true},
                          {AV_PIX_FMT_YUV420P, false},
                          {AV_PIX_FMT_GRAY16LE, false},
                          {AV_PIX_FMT_RGBA, false}};
    Widget().OnResizeEvent(64, 48);
    renderer->DisplayImage(Grey(32, 24));
    for (const Case& c : cases) {
        SCOPED_TRACE(av_get_pix_fmt_name(c.format));
        gl.ClearLog();
        // The content does not matter here; the format alone decides.
        const auto frame = Frame(c.format, 16, 16, [](int, int, int) { return std::uint8_t(7); });
        if (c.taken) {
            EXPECT_NO_THROW(renderer->DisplayOverlayImage(frame));
            // An accepted overlay is shown at once and does not wait for the next frame.
            EXPECT_EQ(gl.Calls("SwapBuffers").size(), 1u);
            continue;
        }
        try {
            renderer->DisplayOverlayImage(frame);
            ADD_FAILURE() << "no exception";
        } catch (const InvalidArguments& e) {
            EXPECT_STREQ(e.what(), "Incorrect image passed in DisplayOverlayImage()");
            // Gives null if the exception carries no method name, hence the assertion before it is
            // read.
            const std::string* method = boost::get_error_info<ScreenboxException::TagMethodName>(e);
            ASSERT_NE(method, nullptr);
            EXPECT_EQ(*method, "DisplayOverlayImage");
        }
        // The refusal comes before anything is painted.
        EXPECT_TRUE(gl.Calls("SwapBuffers").empty());
    }
    // A null overlay removes it and repaints.
    gl.ClearLog();
    renderer->DisplayOverlayImage(nullptr);
    EXPECT_EQ(gl.Calls("SwapBuffers").size(), 1u);
}

TEST_F(VideoRendererOpenGLTest, TheGuardNestsOnOneThreadAndIsLetGoEntirely)
{
    Widget().OnResizeEvent(64, 48);
    {
        // The widget may hold its context while it calls the renderer.
        const boost::shared_ptr<void> outer = gl.LockContext();
        const boost::shared_ptr<void> inner = gl.LockContext();
        renderer->DisplayImage(Grey(32, 24));
    }
    // Two levels are held by the test, and DisplayImage takes at least one more on top.
    EXPECT_GE(gl.maxDepth.load(), 3);
    // Checked before the thread starts: a level still held would keep the other thread waiting,
    // and join with it.
    EXPECT_EQ(gl.depth.load(), 0);
    // Another thread gets the guard: no level was kept.
    std::thread([&] { renderer->DisplayImage(Grey(16, 12)); }).join();
    // The size of the second frame, not 32x24, so the thread really drew.
    EXPECT_EQ(LumaTexture(), (std::pair<GLsizei, GLsizei>(16, 12)));
    EXPECT_EQ(gl.CallsOutsideGuard(), 0);
}

TEST_F(VideoRendererOpenGLTest, ADestroyedRendererIsNoLongerTheWidgetsUser)
{
    Widget().OnResizeEvent(64, 48);
    renderer->DisplayImage(Grey(32, 24));
    // Makes sure that there is something to free; the checks for empty lists below would otherwise
    // prove nothing.
    ASSERT_FALSE(gl.LiveTextures().empty());
    // Drops the last reference, so the renderer is destroyed here and not at the end of the test.
    renderer = nullptr;
    EXPECT_EQ(gl.OpenglUser(), nullptr);
    EXPECT_TRUE(gl.LiveTextures().empty());
    EXPECT_TRUE(gl.LivePrograms().empty());
    // The widget goes on as a widget does: with no user, it calls nothing.
    gl.ClearLog();
    if (IOpenglUser* user = gl.OpenglUser()) {
        user->OnResizeEvent(80, 60);
        user->OnPaintEvent();
        user->ReleaseOpenglObjects();
    }
    EXPECT_TRUE(gl.Log().empty());
}

TEST_F(VideoRendererOpenGLTest, AnotherProviderTakesOverFromThePreviousOne)
{
    Widget().OnResizeEvent(64, 48);
    renderer->DisplayImage(Grey(32, 24));
    ASSERT_FALSE(gl.LiveTextures().empty());
    {
        RecordingGlProvider other;
        // Taking a new provider has to undo everything with the old one: its user is cleared and
        // its textures are freed in its own context, where they were made.
        renderer->SetOpenglProvider(&other);
        EXPECT_EQ(gl.OpenglUser(), nullptr);
        EXPECT_TRUE(gl.LiveTextures().empty());
        EXPECT_EQ(other.OpenglUser(), static_cast<IOpenglUser*>(renderer.get()));
        // The next frame is drawn in the new provider's context.
        other.OpenglUser()->OnResizeEvent(64, 48);
        renderer->DisplayImage(Grey(32, 24));
        EXPECT_FALSE(other.LiveTextures().empty());
        EXPECT_EQ(other.Calls("SwapBuffers").size(), 1u);
        // The renderer outlives this block but the provider does not, so it has to be detached
        // before the closing brace; it would otherwise keep a pointer to a destroyed object.
        renderer->SetOpenglProvider(nullptr);
        EXPECT_EQ(other.OpenglUser(), nullptr);
        EXPECT_TRUE(other.LiveTextures().empty());
    }
    // Without a provider frames are only kept.
    gl.ClearLog();
    renderer->DisplayImage(Grey(32, 24));
    EXPECT_TRUE(gl.Log().empty());
}

TEST_F(VideoRendererOpenGLTest, OnlyAnOpenGLConfiguratorGivesTheRendererAProvider)
{
    RecordingGlProvider other;
    // Declared after the provider, so it is destroyed first and can still take leave of it.
    const boost::intrusive_ptr<VideoRendererOpenGL> fresh(new VideoRendererOpenGL);
    const Rect viewPort{0, 0, 64, 48};
    // These three configurators are for other kinds of control. An OpenGL renderer accepts them
    // without an error or an effect, and the frame below is shown nowhere.
    fresh->SetParams(CreateWindowHandleConfigurator(reinterpret_cast<void*>(0x4400001)));
    fresh->SetParams(CreateViewPortConfigurator(&viewPort));
    fresh->SetParams(CreateWiDiConfigurator(7));
    fresh->DisplayImage(Grey(32, 24));
    EXPECT_EQ(other.OpenglUser(), nullptr);
    EXPECT_TRUE(other.Log().empty());
    // The same renderer takes a provider afterwards, so the calls before have left it usable.
    fresh->SetParams(CreateOpenGLConfigurator(&other));
    EXPECT_EQ(other.OpenglUser(), static_cast<IOpenglUser*>(fresh.get()));
}
