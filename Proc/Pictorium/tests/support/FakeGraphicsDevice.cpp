/*
 * Stands in for a graphics device by logging calls instead of drawing. Drawing, presenting,
 * invalidating and resetting pass through Record, which stores the kind, the rectangles and the
 * calling thread under m_mutex for tests to read back. A failed present sets m_lost; from then on
 * drawing and presenting fail unrecorded until Reset clears it.
 */
#include "Proc/Pictorium/tests/support/FakeGraphicsDevice.h"

namespace Ordane {
namespace Testing {

using namespace Proc;

// The back buffer has width 0, so its GetDesc and LockRect fail. It serves only as an identity
// that StretchRect compares its target with.
FakeGraphicsDevice::FakeGraphicsDevice(int clientWidth, int clientHeight)
    : m_clientWidth(clientWidth), m_clientHeight(clientHeight),
      m_backBuffer(new FakeGraphicsSurface(0, 0, gfmtUnknown))
{
}

std::vector<FakeGraphicsDevice::Call> FakeGraphicsDevice::Calls()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<FakeGraphicsDevice::Call> FakeGraphicsDevice::CallsOf(Kind kind)
{
    // Filters the copy that Calls returns, so the mutex isn't held while matching and recording
    // can go on meanwhile.
    std::vector<Call> matching;
    for (const Call& call : Calls()) {
        if (call.kind == kind)
            matching.push_back(call);
    }
    return matching;
}

void FakeGraphicsDevice::ClearCalls()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

// The only way out of the lost state. It also adopts the output window, which later Present calls
// must name.
DevResults FakeGraphicsDevice::Reset(GraphicsPresentParams* parameters)
{
    Record(reset, nullptr, nullptr);
    window = parameters->outputWindow;
    m_lost = false;
    return devOk;
}

DevResults FakeGraphicsDevice::TestCooperativeLevel()
{
    return m_lost ? deverrDeviceNotReset : devOk;
}

boost::intrusive_ptr<IGraphicsSurface> FakeGraphicsDevice::GetBackBuffer()
{
    return m_backBuffer;
}

// Only stretches onto the back buffer succeed; a null source or another target fails and leaves no
// record.
DevResults FakeGraphicsDevice::StretchRect(const boost::intrusive_ptr<IGraphicsSurface>& source,
                                           const PlayerRect* sourceRect,
                                           const boost::intrusive_ptr<IGraphicsSurface>& target,
                                           const PlayerRect* targetRect)
{
    if (m_lost || !source || target != m_backBuffer)
        return devFail;
    Record(stretch, sourceRect, targetRect);
    return devOk;
}

// Neither the surface nor the colour is recorded, so a test can check only where a fill went.
DevResults FakeGraphicsDevice::ColorFill(const boost::intrusive_ptr<IGraphicsSurface>&, const PlayerRect* rect,
                                         unsigned)
{
    if (m_lost)
        return devFail;
    Record(fill, rect, nullptr);
    return devOk;
}

boost::intrusive_ptr<IGraphicsSurface> FakeGraphicsDevice::CreateRenderTarget(unsigned width, unsigned height,
                                                                                GraphicsFormats format, bool)
{
    return CreateOffscreenPlainSurface(width, height, format);
}

boost::intrusive_ptr<IGraphicsSurface> FakeGraphicsDevice::CreateOffscreenPlainSurface(unsigned width,
                                                                                         unsigned height,
                                                                                         GraphicsFormats format)
{
    // Render targets arrive here too, so surfaces lists both sorts in order of creation and keeps
    // them alive with the device.
    surfaces.emplace_back(new FakeGraphicsSurface(width, height, format));
    return surfaces.back();
}

DevResults FakeGraphicsDevice::GetRasterStatus(unsigned, GraphicsRasterStatus*)
{
    return devFail;
}

DevResults FakeGraphicsDevice::Present(const PlayerRect* source, const PlayerRect* target, void* presented)
{
    if (m_lost)
        return devFail;
    // With failingPresents at 2, the first Present fails and loses the device; further ones fail
    // above without using up the count. After a Reset the second failure comes, and after another
    // Reset presenting works. A window other than the current one also loses the device.
    if (failingPresents > 0 || presented != window) {
        --failingPresents;
        m_lost = true;
        return devFail;
    }
    Record(present, source, target);
    return devOk;
}

DevResults FakeGraphicsDevice::SetBackgroundColor(std::uint8_t, std::uint8_t, std::uint8_t)
{
    return devOk;
}

DevResults FakeGraphicsDevice::SetViewPort(const PlayerRect*)
{
    return devOk;
}

PlayerRect FakeGraphicsDevice::GetViewPort()
{
    return PlayerRect();
}

bool FakeGraphicsDevice::InvalidateRect(void*, const PlayerRect*, bool)
{
    Record(invalidate, nullptr, nullptr);
    return true;
}

DevResults FakeGraphicsDevice::GetClientRect(void*, PlayerRect* rect)
{
    SetRect(rect, 0, 0, m_clientWidth, m_clientHeight);
    return devOk;
}

DevResults FakeGraphicsDevice::RectScreenToClient(void*, PlayerRect* rect)
{
    // With the default position of 100, 50, a screen rectangle starting at 110, 60 starts at 10,
    // 10 in the client area.
    OffsetRect(rect, -screenX, -screenY);
    return devOk;
}

DevResults FakeGraphicsDevice::RectClientToScreen(void*, PlayerRect* rect)
{
    OffsetRect(rect, screenX, screenY);
    return devOk;
}

// A null rectangle is stored as a default PlayerRect, so the log doesn't tell the two apart.
void FakeGraphicsDevice::Record(Kind kind, const PlayerRect* first, const PlayerRect* second)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back({kind, first != nullptr ? *first : PlayerRect(), second != nullptr ? *second : PlayerRect(),
                       boost::this_thread::get_id()});
}

} // namespace Testing
} // namespace Ordane
