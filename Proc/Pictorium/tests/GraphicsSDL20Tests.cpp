/*
 * Runs the SDL graphics library, device and surfaces against a real X server: it draws filled YUY2
 * surfaces into native windows, reads pixels back, and provokes failures such as a vanished window
 * or a present to the wrong one. The Graphics fixture brings up SDL video before each test, and
 * its helpers create a device, fill a surface, then draw, read and present in that order. SDL
 * hints belong to the whole process, so tests that depend on one set or reset it before they
 * create the library or device that reads it.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include <QWidget>
#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsDeviceSDL20.h"
#include "Proc/Pictorium/Renderers/SDL/GraphicsFunctions.h"
#include "Proc/Pictorium/Renderers/SDL/GraphicsLibSDL20.h"
#include "Proc/Pictorium/tests/X11TestWindow.h"
#include "Proc/Screenbox/Core/SDLDeviceVideo.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/XServer.h"

using namespace Ordane::Proc;
using Ordane::Testing::X11TestWindow;

namespace {

// Keeps SDL's video subsystem up, as the window renderer does through the same base.
class VideoUser : public SDLDeviceVideo {
};

// One colour twice: as the bytes written into a surface and as the channels expected back from the
// renderer.
struct Yuv {
    std::uint8_t y, u, v;
    std::uint8_t r, g, b;  // its colour in BT.601 limited range
};

// Red worked out: 1.164 * (81 - 16) + 1.596 * (240 - 128) is about 254, while green and blue fall
// just below 0 and are clamped. The comparison allows 2 steps for such rounding.
const Yuv red = {81, 90, 240, 255, 0, 0};
const Yuv green = {145, 54, 34, 0, 255, 1};

class Graphics : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before SDL starts its video subsystem, which is when the driver is chosen.
        // The windows in these tests are X11 windows, so another driver could not use their
        // handles.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // SDL opens a connection of its own: tried again for a few seconds, as the test main tried Qt's.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Constructing a VideoUser is the attempt to start SDL video, and SDL_WasInit tells
        // whether it worked. A failure past the deadline ends SetUp with a fatal assertion, and
        // googletest then skips the test body.
        for (;;) {
            m_video = std::make_unique<VideoUser>();
            if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
                break;
            // Dropped before the next try: assigning a new one directly would construct it while
            // the failed one still exists.
            m_video.reset();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "SDL could not reach the X server in 10 s: " << SDL_GetError();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    // SDL reads this hint when it creates a renderer, so call this before MakeDevice. The setting
    // can outlast the test, which is why tests that want the accelerated renderer reset it first.
    static void UseSoftwareRenderer() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"); }

    // Returns null when Init fails. The factory stands in for SDL_CreateRenderer, so that a test
    // can make creation of one kind of renderer fail.
    static boost::intrusive_ptr<GraphicsDeviceSDL20> MakeDevice(
        void* window, GraphicsDeviceSDL20::RendererFactory factory = &SDL_CreateRenderer)
    {
        boost::intrusive_ptr<GraphicsDeviceSDL20> device(new GraphicsDeviceSDL20(std::move(factory)));
        if (!device->Init(0, gdtHardware, window, 0, nullptr))
            return nullptr;
        return device;
    }

    static std::string RendererName(GraphicsDeviceSDL20& device)
    {
        // Zeroed so that a failed query leaves name null, which is returned as an empty string.
        SDL_RendererInfo info = {};
        SDL_GetRendererInfo(device.GetSDLRenderer(), &info);
        return info.name != nullptr ? info.name : "";
    }

    // Fills a 64x48 YUY2 surface with one colour. If creating or locking fails it returns null,
    // which StretchRect refuses, so DrawAndExpect fails rather than crashes.
    static boost::intrusive_ptr<IGraphicsSurface> FilledSurface(IGraphicsDevice& device, const Yuv& colour)
    {
        const auto surface = device.CreateOffscreenPlainSurface(64, 48, gfmtYUY2);
        if (!surface)
            return nullptr;
        GraphicsLockedRect locked;
        if (surface->LockRect(&locked, nullptr, 0) != devOk)
            return nullptr;
        for (int row = 0; row < 48; ++row) {
            // Steps by the locked pitch, which may be larger than the 128 bytes that 64 pixels
            // take.
            auto* line = static_cast<std::uint8_t*>(locked.bits) + row * locked.pitch;
            // Two neighbouring pixels share one U and one V, so a row is 32 groups of four bytes.
            for (int pair = 0; pair < 32; ++pair) {
                line[pair * 4 + 0] = colour.y;
                line[pair * 4 + 1] = colour.u;
                line[pair * 4 + 2] = colour.y;
                line[pair * 4 + 3] = colour.v;
            }
        }
        // SDL takes over the written pixels of a streaming texture when it is unlocked, so this
        // has to come before drawing.
        surface->UnlockRect();
        return surface;
    }

    // Stretches the surface over the whole client area and reads the pixel at (x, y) (centre when negative)
    // before presenting.
    static void DrawAndExpect(GraphicsDeviceSDL20& device, void* window,
                              const boost::intrusive_ptr<IGraphicsSurface>& surface, const Yuv& colour, int x = -1,
                              int y = -1)
    {
        // The area comes from the device and not from the caller, so after a resize the draw
        // covers the window's new size.
        PlayerRect client;
        ASSERT_EQ(device.GetClientRect(window, &client), devOk);
        ASSERT_EQ(device.StretchRect(surface, nullptr, device.GetBackBuffer(), &client), devOk) << SDL_GetError();
        std::uint32_t pixel = 0;
        // The centre of a 320x240 window is (160, 120).
        const SDL_Rect at = {x < 0 ? static_cast<int>(client.right / 2) : x,
                             y < 0 ? static_cast<int>(client.bottom / 2) : y, 1, 1};
        // Read before Present, because SDL leaves the back buffer's content undefined after
        // presenting. The pitch of 4 is one ARGB8888 pixel.
        ASSERT_EQ(SDL_RenderReadPixels(device.GetSDLRenderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
            << SDL_GetError();
        // The read above went to SDL directly and not through the device, so the context is
        // released by hand.
        device.ReleaseContext();
        // Cast to int so that the difference to the expected channel can go below zero.
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xff), colour.r, 2);
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xff), colour.g, 2);
        EXPECT_NEAR(static_cast<int>(pixel & 0xff), colour.b, 2);
        EXPECT_EQ(device.Present(nullptr, nullptr, window), devOk) << SDL_GetError();
    }

private:
    // Destroyed after the test body, so SDL video outlives the devices and surfaces a test holds
    // in local variables.
    std::unique_ptr<VideoUser> m_video;
};

using GraphicsLibSDL20Test = Graphics;
using GraphicsDeviceSDL20Test = Graphics;
using GraphicsSurfaceSDL20Test = Graphics;

} // namespace

TEST_F(GraphicsLibSDL20Test, SetsItsHintsUnlessAlreadySet)
{
    struct Case {
        const char* before;  // null: unset
        const char* after;
    };
    // "nearest" is replaced, while "LINEAR" keeps its spelling: a value counts as already set when
    // it equals "linear" in any case.
    const Case cases[] = {{nullptr, "linear"}, {"nearest", "linear"}, {"LINEAR", "LINEAR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before != nullptr ? c.before : "(unset)");
        // Clears what earlier tests or library objects have left behind.
        SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        if (c.before != nullptr)
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, c.before);
        // Constructing the library is enough to set the hints; no method is called.
        const boost::intrusive_ptr<IGraphicsLib> library(new GraphicsLibSDL20);
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), c.after);
        EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "1");
    }
}

TEST_F(GraphicsLibSDL20Test, ReportsTheDesktopAndTheCapabilities)
{
    const boost::intrusive_ptr<IGraphicsLib> library = CreateGraphicsLib();
    ASSERT_TRUE(library);
    X11TestWindow root(1, 1);  // only for the screen's size
    // A separate connection gives the screen size from the X server itself, so SDL's answer is
    // checked against an independent one.
    xcb_connection_t* connection = Ordane::Testing::ConnectToXServer();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    GraphicsDisplayMode mode;
    ASSERT_EQ(library->GetAdapterDisplayMode(&mode), devOk);
    EXPECT_EQ(mode.width, screen->width_in_pixels);
    EXPECT_EQ(mode.height, screen->height_in_pixels);
    // screen points into the connection's setup data, so it must not be used after this.
    xcb_disconnect(connection);
    // Render driver 0 of the x11 video driver lists ARGB8888 first: BGRA in memory.
    EXPECT_EQ(mode.format, gfmtA8R8G8B8);
    EXPECT_EQ(library->CheckDeviceFormatConversion(gdtHardware, gfmtYUY2, gfmtA8R8G8B8), devOk);

    EXPECT_EQ(library->GetDeviceCaps(gdtHardware, nullptr), devFail);
    GraphicsCaps caps;
    // A value the library would not report, to show that the field is overwritten and not just
    // left alone.
    caps.versionMajor = 7;
    ASSERT_EQ(library->GetDeviceCaps(gdtHardware, &caps), devOk);
    EXPECT_EQ(caps.versionMajor, 0);
    EXPECT_EQ(caps.maxTextureWidth, 10000u);
    EXPECT_EQ(caps.maxTextureHeight, 10000u);
    EXPECT_EQ(caps.presentationIntervals, 1u);

    X11TestWindow window(64, 48);
    EXPECT_TRUE(library->CreateDevice(gdtHardware, window.Handle(), 0, nullptr));

    // Starts at 1, so the 0 below must have been written by the call.
    unsigned char stereo = 1;
    EXPECT_TRUE(InitializePlayerNvAPI());
    IsEnabledPlayerNvAPIStereo(&stereo);
    EXPECT_EQ(stereo, 0);
}

TEST_F(GraphicsLibSDL20Test, NoDeviceForAWindowThatDoesNotExist)
{
    const boost::intrusive_ptr<IGraphicsLib> library = CreateGraphicsLib();
    X11TestWindow window(64, 48);
    // Taken while the window exists. Afterwards it is still non-null, so a null check alone would
    // not refuse it.
    void* const destroyed = window.Handle();
    window.Destroy();
    for (void* handle : {static_cast<void*>(nullptr), destroyed}) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(handle));
        EXPECT_FALSE(library->CreateDevice(gdtHardware, handle, 0, nullptr));
    }
}

TEST_F(GraphicsDeviceSDL20Test, DrawsAStreamingYuy2SurfaceIntoNativeWindows)
{
    UseSoftwareRenderer();
    X11TestWindow plain(320, 240);
    QWidget widget;
    widget.resize(200, 150);
    widget.show();
    // A bare X window and a Qt widget: winId() makes Qt create the native window, whose id serves
    // as the handle.
    for (void* window : {plain.Handle(), reinterpret_cast<void*>(widget.winId())}) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(window));
        const auto device = MakeDevice(window);
        ASSERT_TRUE(device) << SDL_GetError();
        EXPECT_EQ(RendererName(*device), "software");
        EXPECT_EQ(device->TestCooperativeLevel(), devOk);
        // Two colours in turn, so the second draw has to replace the first and cannot pass on
        // leftover pixels.
        for (const Yuv& colour : {red, green})
            DrawAndExpect(*device, window, FilledSurface(*device, colour), colour);
    }
}

TEST_F(GraphicsDeviceSDL20Test, FallsBackToTheSoftwareRendererAndSaysSo)
{
    // Has to exist before the device, since the messages are logged during Init.
    Ordane::Testing::LogRecorder info(google::GLOG_INFO);
    X11TestWindow window(64, 48);
    // Refuses when the accelerated flag is set and passes other requests on to SDL, so Init
    // succeeds only if it asks again without that flag.
    const auto device = MakeDevice(window.Handle(), [](SDL_Window* sdlWindow, int index, Uint32 flags) {
        return (flags & SDL_RENDERER_ACCELERATED) != 0 ? nullptr : SDL_CreateRenderer(sdlWindow, index, flags);
    });
    ASSERT_TRUE(device);
    EXPECT_EQ(RendererName(*device), "software");
    const std::vector<std::string> expected = {
        "GraphicsDeviceSDL20::Init() Failed to create HARDWARE ACCELLERATED RENDERER",
        "GraphicsDeviceSDL20::Init() Created SOFTWARE RENDERER instead"};
    EXPECT_EQ(info.Messages(), expected);
}

TEST_F(GraphicsDeviceSDL20Test, PresentingToAnotherWindowLosesTheDeviceAndResetMovesIt)
{
    UseSoftwareRenderer();
    X11TestWindow first(320, 240);
    X11TestWindow second(200, 100);
    const auto device = MakeDevice(first.Handle());
    ASSERT_TRUE(device);
    // A present to a window other than the device's own fails and also changes the device's state:
    // until a Reset, drawing calls such as ColorFill are refused.
    EXPECT_EQ(device->Present(nullptr, nullptr, second.Handle()), devFail);
    EXPECT_EQ(device->TestCooperativeLevel(), deverrDeviceNotReset);
    EXPECT_EQ(device->ColorFill(device->GetBackBuffer(), nullptr, 0), devFail);

    GraphicsPresentParams parameters;
    parameters.outputWindow = second.Handle();
    // Reset binds the device to the second window, after which the first is the foreign one and
    // its client area can no longer be queried.
    ASSERT_EQ(device->Reset(&parameters), devOk);
    EXPECT_EQ(device->TestCooperativeLevel(), devOk);
    PlayerRect client;
    EXPECT_EQ(device->GetClientRect(first.Handle(), &client), devFail);
    ASSERT_EQ(device->GetClientRect(second.Handle(), &client), devOk);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
    DrawAndExpect(*device, second.Handle(), FilledSurface(*device, red), red);

    // A reset onto a window that is gone leaves the device lost, without an X error.
    void* const gone = first.Handle();
    // The device has moved to the second window by now, so its current target is not the one
    // destroyed.
    first.Destroy();
    parameters.outputWindow = gone;
    // A different code from the one after the wrong present: deverrDeviceNotReset was cured by a
    // Reset, whereas here the Reset itself fails.
    EXPECT_EQ(device->Reset(&parameters), deverrDeviceLost);
}

TEST_F(GraphicsDeviceSDL20Test, StretchRectOnlyDrawsTexturesOntoTheBackBuffer)
{
    X11TestWindow window(64, 48);
    const auto device = MakeDevice(window.Handle());
    ASSERT_TRUE(device);
    const auto texture = FilledSurface(*device, red);
    ASSERT_TRUE(texture);
    const PlayerRect area = {0, 0, 64, 48};
    struct Case {
        const char* name;
        boost::intrusive_ptr<IGraphicsSurface> source, target;
        const PlayerRect* targetRect;
    };
    // The rows cover a wrong target, a wrong source, a missing source and a missing target
    // rectangle.
    const Case cases[] = {
        {"onto another texture", texture, FilledSurface(*device, green), &area},
        {"the back buffer as the source", device->GetBackBuffer(), device->GetBackBuffer(), &area},
        {"no source", nullptr, device->GetBackBuffer(), &area},
        {"the back buffer's size is unknown", texture, device->GetBackBuffer(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(device->StretchRect(c.source, nullptr, c.target, c.targetRect), devFail);
        // Unlike a present to the wrong window, a refused StretchRect must leave the device
        // usable, so the next row starts from a working one.
        EXPECT_EQ(device->TestCooperativeLevel(), devOk);
    }
}

TEST_F(GraphicsDeviceSDL20Test, DrawsFollowAResizeOfTheNativeWindow)
{
    for (const bool software : {true, false}) {
        SCOPED_TRACE(software ? "software" : "accelerated");
        // Undoes the software choice of the previous pass or an earlier test, so that the
        // accelerated pass gets SDL's own pick.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (software)
            UseSoftwareRenderer();
        X11TestWindow window(320, 240);
        const auto device = MakeDevice(window.Handle());
        ASSERT_TRUE(device);
        DrawAndExpect(*device, window.Handle(), FilledSurface(*device, green), green);
        window.Resize(640, 480);
        PlayerRect client;
        // The new size must be seen without a Reset.
        ASSERT_EQ(device->GetClientRect(window.Handle(), &client), devOk);
        EXPECT_EQ(client.right, 640);
        EXPECT_EQ(client.bottom, 480);
        const auto redSurface = FilledSurface(*device, red);
        // Mesa's software GL resizes its buffers at a swap: under Xvfb the GL renderer's first frame after a
        // resize still has the old size.
        if (!software) {
            // This extra frame is drawn and presented without being checked, so that the swap
            // happens before the pixel is read.
            ASSERT_EQ(device->StretchRect(redSurface, nullptr, device->GetBackBuffer(), &client), devOk);
            ASSERT_EQ(device->Present(nullptr, nullptr, window.Handle()), devOk);
        }
        // (639, 479) is the last pixel of the enlarged window and lies outside the old 320x240, so
        // red there proves that the draw reached the new size.
        DrawAndExpect(*device, window.Handle(), redSurface, red, 639, 479);
    }
}

TEST_F(GraphicsDeviceSDL20Test, DrawsAlternatelyFromTwoThreads)
{
    for (const bool software : {false, true}) {
        SCOPED_TRACE(software ? "software" : "accelerated");
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        if (software)
            UseSoftwareRenderer();
        X11TestWindow window(160, 120);
        const auto device = MakeDevice(window.Handle());
        ASSERT_TRUE(device);
        const auto surface = FilledSurface(*device, green);
        ASSERT_TRUE(surface);
        const PlayerRect area = {0, 0, 160, 120};
        // Returns an empty string on success and SDL's error otherwise, so a failed assertion
        // shows the reason even when the draw ran on the worker.
        const auto draw = [&] {
            // SDL keeps its error text per thread until it is cleared; without this an old message
            // could be blamed on the current draw.
            SDL_ClearError();
            const bool drawn = device->StretchRect(surface, nullptr, device->GetBackBuffer(), &area) == devOk &&
                               device->Present(nullptr, nullptr, window.Handle()) == devOk;
            return drawn ? std::string() : std::string("failed: ") + SDL_GetError();
        };
        // launch::async runs the draw on another thread and get() waits for it, so two draws never
        // overlap. What is tested is handing the device from thread to thread, 500 times each way,
        // and not concurrent use.
        for (int i = 0; i < 500; ++i) {
            ASSERT_EQ(draw(), "") << "main thread, draw " << i;
            ASSERT_EQ(std::async(std::launch::async, draw).get(), "") << "worker thread, draw " << i;
        }
        // The loop checks return codes only; this confirms that the picture still arrives after
        // the changes of thread.
        DrawAndExpect(*device, window.Handle(), surface, green);
    }
}

TEST_F(GraphicsSurfaceSDL20Test, SurfacesOfEveryKnownFormatOnly)
{
    X11TestWindow window(64, 48);
    const auto device = MakeDevice(window.Handle());
    ASSERT_TRUE(device);
    // 0 and 9 lie just outside the known formats 1 to 8 and must give no surface.
    for (int format = 0; format <= 9; ++format) {
        SCOPED_TRACE(format);
        const auto surface = device->CreateRenderTarget(32, 16, static_cast<GraphicsFormats>(format), true);
        ASSERT_EQ(static_cast<bool>(surface), format >= 1 && format <= 8);
        if (!surface)
            continue;
        GraphicsSurfaceDesc desc;
        ASSERT_EQ(surface->GetDesc(&desc), devOk);
        // Surfaces from CreateRenderTarget are textures as well, whatever their format.
        EXPECT_EQ(desc.type, gstTexture);
        EXPECT_EQ(desc.width, 32u);
        EXPECT_EQ(desc.height, 16u);
        GraphicsLockedRect locked;
        // A refused lock must not leave the surface locked, as the lock of a part right below has
        // to succeed.
        EXPECT_EQ(surface->LockRect(nullptr, nullptr, 0), devFail);
        const PlayerRect part = {2, 2, 10, 10};
        ASSERT_EQ(surface->LockRect(&locked, &part, 0), devOk);
        EXPECT_NE(locked.bits, nullptr);
        EXPECT_GT(locked.pitch, 0);
        EXPECT_EQ(surface->UnlockRect(), devOk);
    }
    GraphicsSurfaceDesc desc;
    GraphicsLockedRect locked;
    // The back buffer is a drawing target without a description or lockable pixels. Asking for
    // them fails but does not lose the device.
    EXPECT_EQ(device->GetBackBuffer()->GetDesc(&desc), devFail);
    EXPECT_EQ(device->GetBackBuffer()->LockRect(&locked, nullptr, 0), devFail);
    EXPECT_EQ(device->TestCooperativeLevel(), devOk);
}
