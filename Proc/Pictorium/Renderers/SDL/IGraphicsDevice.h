/*
 * Declares the drawing side that VideoRendererWnd works against. One frame goes from an off-screen
 * surface through StretchRect to the back buffer, ColorFill paints what the picture leaves free,
 * and Present shows the result. When a step fails, TestCooperativeLevel tells whether a Reset is
 * due.
 */
#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"
#include "Proc/Pictorium/Renderers/SDL/IGraphicsSurface.h"
#include "Proc/Pictorium/Types/PlayerRect.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// A device drawing into one native window: surfaces, stretch blits, fills, presentation and lost-device recovery.
// Callers serialise their calls (the window renderer's locks); a failing draw or present marks the device lost
// until Reset succeeds.
class IGraphicsDevice : public virtual IRefCountable {
public:
    // The caller lets go of its off-screen surfaces first and makes them again after devOk.
    virtual DevResults Reset(GraphicsPresentParams* parameters) = 0;
    // VideoRendererWnd answers deverrDeviceNotReset with Reset and tests again after other errors.
    virtual DevResults TestCooperativeLevel() = 0;
    virtual boost::intrusive_ptr<IGraphicsSurface> GetBackBuffer() = 0;
    virtual DevResults StretchRect(const boost::intrusive_ptr<IGraphicsSurface>& source, const PlayerRect* sourceRect,
                                   const boost::intrusive_ptr<IGraphicsSurface>& target,
                                   const PlayerRect* targetRect) = 0;
    // The colour is packed as 0xAARRGGBB, so opaque red is 0xffff0000.
    virtual DevResults ColorFill(const boost::intrusive_ptr<IGraphicsSurface>& surface, const PlayerRect* rect,
                                 unsigned colour) = 0;
    virtual boost::intrusive_ptr<IGraphicsSurface> CreateRenderTarget(unsigned width, unsigned height,
                                                                      GraphicsFormats format, bool lockable) = 0;
    // The surface that the renderer fills by LockRect and then stretches from.
    virtual boost::intrusive_ptr<IGraphicsSurface> CreateOffscreenPlainSurface(unsigned width, unsigned height,
                                                                               GraphicsFormats format) = 0;
    virtual DevResults GetRasterStatus(unsigned swapChain, GraphicsRasterStatus* status) = 0;
    virtual DevResults Present(const PlayerRect* source, const PlayerRect* target, void* window) = 0;
    virtual DevResults SetBackgroundColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    // null clears the viewport.
    virtual DevResults SetViewPort(const PlayerRect* rect) = 0;
    virtual PlayerRect GetViewPort() = 0;
    // Used by the renderer when it can't recover the device during a draw, for instance on a
    // thread that did not create it.
    virtual bool InvalidateRect(void* window, const PlayerRect* rect, bool erase) = 0;
    virtual DevResults GetClientRect(void* window, PlayerRect* rect) = 0;
    virtual DevResults RectScreenToClient(void* window, PlayerRect* rect) = 0;
    virtual DevResults RectClientToScreen(void* window, PlayerRect* rect) = 0;

protected:
    ~IGraphicsDevice() override = default;
};

} // namespace Proc
} // namespace Ordane
