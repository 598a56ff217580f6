/*
 * Checks that a configurator carries one setting to the one kind of control it is made for and
 * leaves the other kinds alone. Recording controls stand in for the renderers: SetParams passes
 * the control to the configurator, which calls back the setter it knows, and the control writes
 * that call down as text. Apply runs this round trip on a new control and returns the log, which
 * the tests compare with the expected calls.
 */
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/IVideoRendererConfigurator.h"
#include "Proc/Pictorium/IVideoRendererControlOpenGL.h"
#include "Proc/Pictorium/IVideoRendererControlWiDi.h"
#include "Proc/Pictorium/IVideoRendererControlWindow.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane::Proc;

namespace {

// A control of one kind that dispatches SetParams as the renderers do and records what reaches it.
template <class Control>
class RecordingControl : public Control, public Ordane::RefCounted {
public:
    // The setters common to all kinds are logged by name alone: no configurator here should call
    // them, so the name is enough to make a comparison fail.
    void SetResizeMode(IVideoRendererControl::EResizeMode) override { calls.push_back("SetResizeMode"); }
    IVideoRendererControl::EResizeMode GetResizeMode() override { return IVideoRendererControl::rmFit; }
    void SetBackgroundColor(std::uint8_t, std::uint8_t, std::uint8_t) override
    {
        calls.push_back("SetBackgroundColor");
    }
    void GetBackgroundColor(std::uint8_t&, std::uint8_t&, std::uint8_t&) override {}
    void SetOutputRect(const Rect*) override { calls.push_back("SetOutputRect"); }
    void GetOutputRect(Rect&) override {}
    void SetOverrideAspectRatio(const double*) override { calls.push_back("SetOverrideAspectRatio"); }
    double GetOverrideAspectRatio() override { return 0.0; }
    void GetRectFilledByImage(Rect&) override {}
    void RedrawLastImage() override { calls.push_back("RedrawLastImage"); }
    void SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator) override
    {
        // The cast passes the control as the interface the template was made with, not as
        // RecordingControl, so Configure sees the same argument type as from a renderer of that
        // kind.
        configurator->Configure(static_cast<Control&>(*this));
    }

    // In the order of arrival, so a repeated or additional call shows up as well as a missing one.
    std::vector<std::string> calls;
};

class WindowControl : public RecordingControl<IVideoRendererControlWindow> {
public:
    void SetOutputWindow(void* nativeWindow) override
    {
        std::ostringstream call;
        call << "SetOutputWindow(" << nativeWindow << ")";
        calls.push_back(call.str());
    }
    // Reads through rect at once, so it needs a rectangle and shows the values of this very
    // moment.
    void SetViewPort(const Rect* rect) override
    {
        calls.push_back("SetViewPort(" + std::to_string(rect->x) + "," + std::to_string(rect->y) + "," +
                        std::to_string(rect->width) + "," + std::to_string(rect->height) + ")");
    }
};

class OpenGLControl : public RecordingControl<IVideoRendererControlOpenGL> {
public:
    void SetOpenglProvider(IOpenglProvider* provider) override
    {
        std::ostringstream call;
        call << "SetOpenglProvider(" << provider << ")";
        calls.push_back(call.str());
    }
};

class WiDiControl : public RecordingControl<IVideoRendererControlWiDi> {
public:
    void SetWirelessParams(int params) override
    {
        calls.push_back("SetWirelessParams(" + std::to_string(params) + ")");
    }
};

// Each call makes a control of its own, so the log starts empty and one configurator can be
// applied several times. The log is returned by copy because the control ends with this function.
template <class Control>
std::vector<std::string> Apply(const boost::intrusive_ptr<IVideoRendererConfigurator>& configurator)
{
    const boost::intrusive_ptr<Control> control(new Control());
    control->SetParams(configurator);
    return control->calls;
}

// Never called: a configurator only hands its provider on.
IOpenglProvider* const kProvider = reinterpret_cast<IOpenglProvider*>(std::uintptr_t{0x5150});
// An arbitrary handle value: these tests print and compare it and open no window with it.
void* const kWindow = reinterpret_cast<void*>(std::uintptr_t{0x2a00017});

// How a stream prints a pointer is left to the library, so the expected text is made the same way
// as the recorded one.
std::string Address(const void* address)
{
    std::ostringstream text;
    text << address;
    return text.str();
}

} // namespace

TEST(VideoRendererConfigurator, EachConfiguratorReachesOnlyTheControlKindItIsMadeFor)
{
    Rect viewPort = {1, 2, 3, 4};
    // An empty log is a strict demand: a control of another kind may not receive even a common
    // call such as RedrawLastImage.
    const std::vector<std::string> none;
    const struct {
        const char* name;
        boost::intrusive_ptr<IVideoRendererConfigurator> configurator;
        std::vector<std::string> window;
        std::vector<std::string> openGL;
        std::vector<std::string> wiDi;
    } cases[] = {
        {"window handle", CreateWindowHandleConfigurator(kWindow), {"SetOutputWindow(" + Address(kWindow) + ")"},
         none, none},
        {"view port", CreateViewPortConfigurator(&viewPort), {"SetViewPort(1,2,3,4)"}, none, none},
        {"OpenGL", CreateOpenGLConfigurator(kProvider), none, {"SetOpenglProvider(" + Address(kProvider) + ")"},
         none},
        {"wireless", CreateWiDiConfigurator(7), none, none, {"SetWirelessParams(0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table holds the single reference; the factory has kept none.
        EXPECT_EQ(c.configurator->GetRefCount(), 1);
        EXPECT_EQ(Apply<WindowControl>(c.configurator), c.window);
        EXPECT_EQ(Apply<OpenGLControl>(c.configurator), c.openGL);
        EXPECT_EQ(Apply<WiDiControl>(c.configurator), c.wiDi);
    }
}

// The configurator refers to the caller's rectangle, so the rectangle has to live until the last
// SetParams that uses it.
TEST(VideoRendererConfigurator, TheViewPortIsReadFromTheCallersRectangleAtSetParams)
{
    Rect viewPort = {0, 0, 320, 240};
    const boost::intrusive_ptr<IVideoRendererConfigurator> configurator = CreateViewPortConfigurator(&viewPort);
    // Changed after the configurator was made: a copy taken at creation would still report
    // 0,0,320,240.
    viewPort = {10, 20, 640, 360};
    EXPECT_EQ(Apply<WindowControl>(configurator), (std::vector<std::string>{"SetViewPort(10,20,640,360)"}));
    // A second change between two uses shows that the first SetParams did not fix the values
    // either.
    viewPort.width = 800;
    EXPECT_EQ(Apply<WindowControl>(configurator), (std::vector<std::string>{"SetViewPort(10,20,800,360)"}));
}
