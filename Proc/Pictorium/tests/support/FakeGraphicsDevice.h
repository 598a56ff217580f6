#pragma once

#include <mutex>
#include <vector>

#include <boost/thread/thread.hpp>

#include "Proc/Pictorium/Renderers/SDL/IGraphicsDevice.h"
#include "Proc/Pictorium/tests/support/FakeGraphicsSurface.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A graphics device that records what is drawn, on which thread, into a client area of a settable size at a
// settable screen position. Presents can be made to fail (which loses the device, as the SDL one does).
class FakeGraphicsDevice : public Proc::IGraphicsDevice, public RefCounted {
public:
    enum Kind { stretch, fill, present, reset, invalidate };
    struct Call {
        Kind kind;
        Proc::PlayerRect first;   // stretch: source; fill: the rectangle; present: source
        Proc::PlayerRect second;  // stretch and present: target
        boost::thread::id thread;
    };

    FakeGraphicsDevice(int clientWidth, int clientHeight);

    std::vector<Call> Calls();
    std::vector<Call> CallsOf(Kind kind);
    void ClearCalls();

    // Set up by the test before the renderer runs.
    int screenX = 100;
    int screenY = 50;
    int failingPresents = 0;
    void* window = nullptr;
    std::vector<boost::intrusive_ptr<FakeGraphicsSurface>> surfaces;  // every surface made, in order

    Proc::DevResults Reset(Proc::GraphicsPresentParams* parameters) override;
    Proc::DevResults TestCooperativeLevel() override;
    boost::intrusive_ptr<Proc::IGraphicsSurface> GetBackBuffer() override;
    Proc::DevResults StretchRect(const boost::intrusive_ptr<Proc::IGraphicsSurface>& source,
                                 const Proc::PlayerRect* sourceRect,
                                 const boost::intrusive_ptr<Proc::IGraphicsSurface>& target,
                                 const Proc::PlayerRect* targetRect) override;
    Proc::DevResults ColorFill(const boost::intrusive_ptr<Proc::IGraphicsSurface>& surface,
                               const Proc::PlayerRect* rect, unsigned colour) override;
    boost::intrusive_ptr<Proc::IGraphicsSurface> CreateRenderTarget(unsigned width, unsigned height,
                                                                    Proc::GraphicsFormats format,
                                                                    bool lockable) override;
    boost::intrusive_ptr<Proc::IGraphicsSurface> CreateOffscreenPlainSurface(unsigned width, unsigned height,
                                                                             Proc::GraphicsFormats format) override;
    Proc::DevResults GetRasterStatus(unsigned swapChain, Proc::GraphicsRasterStatus* status) override;
    Proc::DevResults Present(const Proc::PlayerRect* source, const Proc::PlayerRect* target, void* window) override;
    Proc::DevResults SetBackgroundColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    Proc::DevResults SetViewPort(const Proc::PlayerRect* rect) override;
    Proc::PlayerRect GetViewPort() override;
    bool InvalidateRect(void* window, const Proc::PlayerRect* rect, bool erase) override;
    Proc::DevResults GetClientRect(void* window, Proc::PlayerRect* rect) override;
    Proc::DevResults RectScreenToClient(void* window, Proc::PlayerRect* rect) override;
    Proc::DevResults RectClientToScreen(void* window, Proc::PlayerRect* rect) override;

private:
    ~FakeGraphicsDevice() override = default;

    void Record(Kind kind, const Proc::PlayerRect* first, const Proc::PlayerRect* second);

    const int m_clientWidth;
    const int m_clientHeight;
    const boost::intrusive_ptr<FakeGraphicsSurface> m_backBuffer;
    bool m_lost = false;
    std::mutex m_mutex;
    std::vector<Call> m_calls;  // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
