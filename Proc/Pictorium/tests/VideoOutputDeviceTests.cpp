/*
 * Checks which device the factory makes for a type, and who keeps its renderer alive. A device
 * hands out one renderer through two interfaces, control and renderer, and each pointer holds a
 * reference of its own. For window renderers the lifetime is read from the process-wide count of
 * SDL video users, for the OpenGL renderer from its reference count. Types the factory does not
 * know have to end in an exception.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/IVideoRendererControlOpenGL.h"
#include "Proc/Pictorium/IVideoRendererControlWindow.h"
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"
#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"
#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"

using Ordane::Proc::CreateVideoOutputDevice;
using Ordane::Proc::DeviceTypes;
using Ordane::Proc::IVideoOutputDevice;
using Ordane::Proc::IVideoRenderer;
using Ordane::Proc::IVideoRendererControl;
using Ordane::Proc::SDLDeviceRegistry;

namespace {

// The registry is shared by the whole process and other code may be counted too, so tests compare
// with a count taken beforehand and not with 0.
int VideoUsers()
{
    return SDLDeviceRegistry::Get().GetVideoUserCount();
}

} // namespace

TEST(VideoOutputDevice, TheWindowTypesGiveAWindowDeviceWhoseControlAndRendererAreOneRenderer)
{
    for (const DeviceTypes type : {Ordane::Proc::dtSDL, Ordane::Proc::dtSDLAlt}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const boost::intrusive_ptr<IVideoOutputDevice> device = CreateVideoOutputDevice(type);
        ASSERT_TRUE(device);
        // More than 1 would mean that the factory kept or leaked a reference, and the device would
        // outlive its caller's pointer.
        EXPECT_EQ(device->GetRefCount(), 1) << "one reference, the caller's";
        const boost::intrusive_ptr<IVideoRendererControl> control = device->GetControl();
        const boost::intrusive_ptr<IVideoRenderer> renderer = device->GetRenderer();
        ASSERT_TRUE(control);
        ASSERT_TRUE(renderer);
        EXPECT_NE(dynamic_cast<Ordane::Proc::IVideoRendererControlWindow*>(control.get()), nullptr);
        auto* window = dynamic_cast<Ordane::Proc::VideoRendererWnd*>(renderer.get());
        ASSERT_NE(window, nullptr);
        // Both pointers are cast to the same class before they are compared, since two interfaces
        // of one object may have different addresses.
        EXPECT_EQ(dynamic_cast<Ordane::Proc::VideoRendererWnd*>(control.get()), window);
        EXPECT_EQ(window->GetOutputWindow(), nullptr) << "no graphics before the window";
        // Set through one interface and read through the other, which shows shared state as well
        // as a shared address.
        control->SetResizeMode(IVideoRendererControl::rmOriginalSize);
        EXPECT_EQ(window->GetResizeMode(), IVideoRendererControl::rmOriginalSize);
    }
}

TEST(VideoOutputDevice, TheOpenGLTypeGivesAnOpenGLDeviceWhoseRendererLivesAsLongAsItIsHeld)
{
    boost::intrusive_ptr<IVideoOutputDevice> device = CreateVideoOutputDevice(Ordane::Proc::dtOpenGL);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetRefCount(), 1) << "one reference, the caller's";
    boost::intrusive_ptr<IVideoRendererControl> control = device->GetControl();
    const boost::intrusive_ptr<IVideoRenderer> renderer = device->GetRenderer();
    EXPECT_NE(dynamic_cast<Ordane::Proc::IVideoRendererControlOpenGL*>(control.get()), nullptr);
    auto* opengl = dynamic_cast<Ordane::Proc::VideoRendererOpenGL*>(renderer.get());
    ASSERT_NE(opengl, nullptr);
    EXPECT_EQ(dynamic_cast<Ordane::Proc::VideoRendererOpenGL*>(control.get()), opengl);
    // The device's, the control's and the renderer's references.
    EXPECT_EQ(renderer->GetRefCount(), 3);
    device.reset();
    control.reset();
    // With the device and the control gone, the pointer held here must keep the renderer alive by
    // itself.
    EXPECT_EQ(renderer->GetRefCount(), 1);
}

TEST(VideoOutputDevice, TheRendererLivesUntilTheDeviceAndBothResultsAreReleased)
{
    // Each window renderer is one SDL video user from its construction to its destruction.
    std::vector<int> releaseOrder = {0, 1, 2};
    // next_permutation stops after the last order in sorting sequence, so the list has to start
    // sorted for all 6 orders to run.
    do {
        SCOPED_TRACE("released in the order " + std::to_string(releaseOrder[0]) + std::to_string(releaseOrder[1]) +
                     std::to_string(releaseOrder[2]) + " (0 the device, 1 the control, 2 the renderer)");
        // Taken anew in each round, before the device exists, so that one round does not lean on
        // the count of another.
        const int users = VideoUsers();
        boost::intrusive_ptr<IVideoOutputDevice> device = CreateVideoOutputDevice(Ordane::Proc::dtSDL);
        boost::intrusive_ptr<IVideoRendererControl> control = device->GetControl();
        boost::intrusive_ptr<IVideoRenderer> renderer = device->GetRenderer();
        EXPECT_EQ(VideoUsers(), users + 1);
        for (std::size_t i = 0; i < releaseOrder.size(); ++i) {
            switch (releaseOrder[i]) {
            case 0:
                device.reset();
                break;
            case 1:
                control.reset();
                break;
            default:
                renderer.reset();
                break;
            }
            // The count stays at users + 1 after the first and second release, whichever pointers
            // those were, and falls back to users at the third.
            EXPECT_EQ(VideoUsers(), i + 1 < releaseOrder.size() ? users + 1 : users) << "after " << i + 1 << " released";
        }
    } while (std::next_permutation(releaseOrder.begin(), releaseOrder.end()));
}

TEST(VideoOutputDevice, AnyOtherTypeIsRefusedWithoutMakingARenderer)
{
    for (const int type : {1, 2, 3, 6, -1, 100}) {
        SCOPED_TRACE("type " + std::to_string(type));
        const int users = VideoUsers();
        try {
            CreateVideoOutputDevice(static_cast<DeviceTypes>(type));
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            const std::string message = error.what();
            // The message is the reason, a line break and then the call stack, so the text before
            // the break is compared. Without a break find gives npos and substr takes the whole
            // message, which leaves the missing stack to the next check.
            EXPECT_EQ(message.substr(0, message.find('\n')), "Unknown device type");
            EXPECT_NE(message.find('\n'), std::string::npos) << "no call stack";
        }
        // A window renderer left behind by the failed call would still be counted here.
        EXPECT_EQ(VideoUsers(), users);
    }
}
