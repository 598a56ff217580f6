/*
 * Checks VideoRendererWnd without a real display, on a fake graphics library and device that
 * record the drawing calls. A test builds the renderer with Make or Initialize, feeds it flat
 * frames from Picture, and then compares the recorded fills, stretches, presents, resets and
 * invalidations, with their rectangles, against what it expects. The fixture shares the fakes with
 * the renderer, so a test can make them fail before a call and inspect them after it.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"
#include "Proc/Pictorium/WindowHandleConfigurator.h"
#include "Proc/Pictorium/tests/PlayerRectComparison.h"
#include "Proc/Pictorium/tests/support/FakeGraphicsLib.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;
using Ordane::Testing::FakeGraphicsDevice;
using Ordane::Testing::FakeGraphicsLib;

namespace {

// Only passed on as a handle; the tests do not dereference it.
void* const window = reinterpret_cast<void*>(0x4400001);

// All planes share one buffer filled with the same byte. The strides are wider than a row of any
// format used here: a BGRA row of 1920 pixels needs 7680 bytes and gets 15360, an NV12 chroma row
// needs 1920 and gets 3840. The first plane's stride times the height is exactly the buffer's
// size, so a wider stride needs a larger buffer.
boost::intrusive_ptr<IDataVideo> Picture(AVPixelFormat format, int width, int height, std::uint8_t value = 0x80)
{
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 8, value);
    const std::uint8_t* const planes[4] = {pixels.data(), pixels.data(), pixels.data(), pixels.data()};
    const int strides[4] = {width * 8, width * 2, width * 2, width * 2};
    return MediaDataVideo::CreateFromPlanes(format, width, height, 1, 1, planes, strides, 0, 40000);
}

// Takes the right and bottom edges, not a size: Edges(160, 0, 1120, 720) is 960 wide.
PlayerRect Edges(int left, int top, int right, int bottom)
{
    PlayerRect rect;
    SetRect(&rect, left, top, right, bottom);
    return rect;
}

// A renderer on a fake library and device with a client area of the given size.
class VideoRendererWndTest : public testing::Test {
protected:
    // Set before a test creates its renderer, so that SDL finds the dummy driver when it starts
    // its video; the 1 replaces a value already in the environment.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // Leaves the renderer without a window, so a test can still change the fakes before set-up. A
    // second call in the same test replaces all three objects but does not reset libraryCreations.
    void Make(int clientWidth, int clientHeight)
    {
        device = new FakeGraphicsDevice(clientWidth, clientHeight);
        library = new FakeGraphicsLib(device);
        // The renderer calls this when it first needs a library, not on construction. It captures
        // the fixture, which therefore has to outlive the renderer.
        renderer = new VideoRendererWnd([this] {
            ++libraryCreations;
            return library;
        });
    }

    void Initialize(int clientWidth, int clientHeight)
    {
        Make(clientWidth, clientHeight);
        renderer->SetParams(new WindowHandleConfigurator(window));
        // Drops what the set-up recorded, so that tests count only the calls they cause
        // themselves.
        device->ClearCalls();
    }

    boost::intrusive_ptr<FakeGraphicsDevice> device;
    boost::intrusive_ptr<FakeGraphicsLib> library;
    boost::intrusive_ptr<VideoRendererWnd> renderer;
    int libraryCreations = 0;
};

} // namespace

// A null window must not create the library. The first real window creates library and device
// once, and a later one only replaces the stored handle.
TEST_F(VideoRendererWndTest, OnlyTheFirstWindowInitialises)
{
    Make(640, 360);
    renderer->SetOutputWindow(nullptr);
    EXPECT_EQ(libraryCreations, 0);
    EXPECT_EQ(renderer->GetOutputWindow(), nullptr);

    renderer->SetParams(new WindowHandleConfigurator(window));
    EXPECT_EQ(libraryCreations, 1);
    EXPECT_EQ(library->createCalls, 1);
    void* const other = reinterpret_cast<void*>(0x4400002);
    renderer->SetOutputWindow(other);
    EXPECT_EQ(libraryCreations, 1);
    EXPECT_EQ(library->createCalls, 1);
    EXPECT_EQ(renderer->GetOutputWindow(), other);
    EXPECT_FALSE(renderer->IsFullscreenMode());
}

TEST_F(VideoRendererWndTest, InitialisationFailuresReachTheCallerOfSetParams)
{
    struct Case {
        const char* description;
        bool noLibrary, noDevice, noDisplayMode;
        // How often the device creation is expected to be tried: not at all without a library, ten
        // times when it keeps failing, and once when it succeeds and a later step fails.
        int deviceAttempts;
    };
    const Case cases[] = {
        {"CreateGraphicsLib() FAILED", true, false, false, 0},
        {"CreateD3DDevice() FAILED", false, true, false, 10},
        {"DetermineDisplayPixelFormat() FAILED", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const boost::intrusive_ptr<FakeGraphicsDevice> fakeDevice =
            c.noDevice ? nullptr : new FakeGraphicsDevice(64, 48);
        const boost::intrusive_ptr<FakeGraphicsLib> fakeLibrary(new FakeGraphicsLib(fakeDevice));
        fakeLibrary->displayModeFails = c.noDisplayMode;
        const boost::intrusive_ptr<VideoRendererWnd> wnd(new VideoRendererWnd(
            [&]() -> boost::intrusive_ptr<IGraphicsLib> { return c.noLibrary ? nullptr : fakeLibrary; }));
        try {
            wnd->SetParams(new WindowHandleConfigurator(window));
            ADD_FAILURE() << "no exception";
        } catch (const DeviceVideoError& e) {
            EXPECT_STREQ(e.what(), c.description);
            // Gives null when the exception carries no method name, hence the assertion before it
            // is dereferenced.
            const std::string* method = boost::get_error_info<ScreenboxException::TagMethodName>(e);
            ASSERT_NE(method, nullptr);
            EXPECT_EQ(*method, "InitializeInternal");
        }
        EXPECT_EQ(fakeLibrary->createCalls, c.deviceAttempts);
        // Nothing is drawn after a failed set-up.
        wnd->DisplayImage(Picture(AV_PIX_FMT_BGRA, 16, 16));
        // In the case without a device there is no call log to look at.
        if (fakeDevice) {
            EXPECT_TRUE(fakeDevice->Calls().empty());
        }
    }
}

TEST_F(VideoRendererWndTest, ARedrawBeforeAnyFrameFillsTheWholeAreaWithTheBackground)
{
    Initialize(640, 360);
    renderer->RedrawLastImage();
    const auto calls = device->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, FakeGraphicsDevice::fill);
    // For a fill, first is the filled area; for a present, the target is in second.
    EXPECT_EQ(calls[0].first, Edges(0, 0, 640, 360));
    EXPECT_EQ(calls[1].kind, FakeGraphicsDevice::present);
    EXPECT_EQ(calls[1].second, Edges(0, 0, 640, 360));
}

TEST_F(VideoRendererWndTest, FramesGetASurfaceOfTheFormatTheyNeed)
{
    struct Case {
        AVPixelFormat frame;
        // Whether the fake library claims it can convert from YUY2. If not, even planar YUV frames
        // must get an RGB surface.
        bool yuy2Converts;
        GraphicsFormats surface;
    };
    const Case cases[] = {
        {AV_PIX_FMT_BGRA, true, gfmtA8R8G8B8},    {AV_PIX_FMT_YUV420P, true, gfmtYUY2},
        {AV_PIX_FMT_YUV422P, true, gfmtYUY2},     {AV_PIX_FMT_YUYV422, true, gfmtYUY2},
        {AV_PIX_FMT_YUV444P, true, gfmtYUY2},     {AV_PIX_FMT_NV12, true, gfmtA8R8G8B8},
        {AV_PIX_FMT_YUV420P, false, gfmtA8R8G8B8}, {AV_PIX_FMT_RGB24, true, gfmtA8R8G8B8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + (c.yuy2Converts ? " with YUY2" : " without YUY2"));
        Make(640, 360);
        // Set between Make and SetParams, so that it already holds when the renderer sets itself
        // up; Initialize would be too late.
        library->yuy2Converts = c.yuy2Converts;
        renderer->SetParams(new WindowHandleConfigurator(window));
        renderer->DisplayImage(Picture(c.frame, 1920, 1080));
        // The fake's list also keeps surfaces the renderer has dropped, so its size counts how
        // many were ever made.
        ASSERT_EQ(device->surfaces.size(), 1u);
        EXPECT_EQ(device->surfaces[0]->format, c.surface);
        EXPECT_EQ(device->surfaces[0]->width, 1920u);
        EXPECT_EQ(device->surfaces[0]->height, 1080u);
        EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::present).size(), 1u);
        // The same frame size and format again keeps the surface.
        renderer->DisplayImage(Picture(c.frame, 1920, 1080));
        EXPECT_EQ(device->surfaces.size(), 1u);
    }
}

TEST_F(VideoRendererWndTest, PlacesThePictureByTheResizeMode)
{
    struct Case {
        const char* name;
        IVideoRendererControl::EResizeMode mode;
        int frameWidth, frameHeight, clientWidth, clientHeight;
        // In the first crop, a 4:3 window keeps 720 * 4 / 3 = 960 of the 1280 source columns, so
        // 160 go on each side: 160 to 1120. In the fit, 640x480 grows to 960x720 and leaves bars
        // of (1280 - 960) / 2 = 160.
        PlayerRect source, image;
        std::vector<PlayerRect> borders;
    };
    const Case cases[] = {
        // 16:9 cropped into 4:3: the image covers the window, the source loses even columns on both sides.
        {"crop", IVideoRendererControl::rmCrop, 1280, 720, 480, 360, Edges(160, 0, 1120, 720), Edges(0, 0, 480, 360),
         {}},
        // Odd cuts move the source edges and the image edges inwards by one.
        {"crop with odd cuts", IVideoRendererControl::rmCrop, 1280, 720, 640, 480, Edges(160, 0, 1120, 720),
         Edges(1, 0, 639, 480), {Edges(0, 0, 1, 480), Edges(639, 0, 640, 480)}},
        {"fit", IVideoRendererControl::rmFit, 640, 480, 1280, 720, Edges(0, 0, 640, 480), Edges(160, 0, 1120, 720),
         {Edges(0, 0, 160, 720), Edges(1120, 0, 1280, 720)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Initialize(c.clientWidth, c.clientHeight);
        renderer->SetResizeMode(c.mode);
        renderer->DisplayImage(Picture(AV_PIX_FMT_YUV420P, c.frameWidth, c.frameHeight));
        const auto stretches = device->CallsOf(FakeGraphicsDevice::stretch);
        ASSERT_EQ(stretches.size(), 1u);
        // A stretch records the source area in first and the target area in second.
        EXPECT_EQ(stretches[0].first, c.source);
        EXPECT_EQ(stretches[0].second, c.image);
        std::vector<PlayerRect> fills;
        for (const auto& call : device->CallsOf(FakeGraphicsDevice::fill))
            fills.push_back(call.first);
        // Compares the order too: the left bar is filled before the right one.
        EXPECT_EQ(fills, c.borders);
        Rect filled;
        renderer->GetRectFilledByImage(filled);
        EXPECT_EQ(ToPlayerRect(filled), c.image);
    }
}

TEST_F(VideoRendererWndTest, TheOutputRectIsClippedToTheClientArea)
{
    Initialize(640, 360);
    Rect rect;
    renderer->GetOutputRect(rect);
    EXPECT_EQ(ToPlayerRect(rect), Edges(0, 0, 640, 360));

    Rect partlyOutside;
    // From -40 to 260 across and from 200 to 600 down; cut to the 640x360 client area this leaves
    // 0 to 260 and 200 to 360.
    partlyOutside.x = -40;
    partlyOutside.y = 200;
    partlyOutside.width = 300;
    partlyOutside.height = 400;
    renderer->SetOutputRect(&partlyOutside);
    renderer->GetOutputRect(rect);
    EXPECT_EQ(ToPlayerRect(rect), Edges(0, 200, 260, 360));

    renderer->RedrawLastImage();
    const auto fills = device->CallsOf(FakeGraphicsDevice::fill);
    ASSERT_EQ(fills.size(), 1u);
    // Drawing counts from the output rectangle's own corner, so the 260x160 area starts at 0, 0
    // and not at 0, 200.
    EXPECT_EQ(fills[0].first, Edges(0, 0, 260, 160));
}

TEST_F(VideoRendererWndTest, APresentThatFailsOnceIsRecoveredAndTheFrameDrawnAgain)
{
    Initialize(640, 360);
    // The number of coming presents that fail. A failed one is not recorded, so the frame is
    // stretched twice below but presented once.
    device->failingPresents = 1;
    renderer->DisplayImage(Picture(AV_PIX_FMT_YUV420P, 320, 180));
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::reset).size(), 1u);
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::stretch).size(), 2u);
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::present).size(), 1u);
    EXPECT_TRUE(device->CallsOf(FakeGraphicsDevice::invalidate).empty());
    // The surface was dropped for the reset and made again for the frame.
    EXPECT_EQ(device->surfaces.size(), 2u);
}

TEST_F(VideoRendererWndTest, OnlyTheCreatorThreadRestoresALostDevice)
{
    Initialize(640, 360);
    device->failingPresents = 1;
    // Joined at once, so nothing runs in parallel: what matters is only that the calling thread is
    // not the one that created the renderer.
    std::thread([&] { renderer->DisplayImage(Picture(AV_PIX_FMT_YUV420P, 320, 180)); }).join();
    EXPECT_TRUE(device->CallsOf(FakeGraphicsDevice::reset).empty());
    // Instead of resetting the device, the worker leaves one invalidation behind and the frame
    // stays stored for a later redraw.
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::invalidate).size(), 1u);
    EXPECT_TRUE(device->CallsOf(FakeGraphicsDevice::present).empty());

    // The GUI thread's next redraw restores it and draws the stored frame.
    device->ClearCalls();
    renderer->RedrawLastImage();
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::reset).size(), 1u);
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::present).size(), 1u);
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::stretch).size(), 1u);
}

TEST_F(VideoRendererWndTest, AFrameTheConverterCannotTakeShowsTheBackground)
{
    Initialize(640, 360);
    // The frame still gets its present, but with the background over the whole area in place of a
    // stretch.
    renderer->DisplayImage(Picture(AV_PIX_FMT_NV16, 320, 180));
    EXPECT_TRUE(device->CallsOf(FakeGraphicsDevice::stretch).empty());
    const auto fills = device->CallsOf(FakeGraphicsDevice::fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].first, Edges(0, 0, 640, 360));
    EXPECT_EQ(device->CallsOf(FakeGraphicsDevice::present).size(), 1u);

    // Still dirty: a redraw tries the frame again rather than showing the undefined surface.
    device->ClearCalls();
    renderer->RedrawLastImage();
    EXPECT_TRUE(device->CallsOf(FakeGraphicsDevice::stretch).empty());
}
