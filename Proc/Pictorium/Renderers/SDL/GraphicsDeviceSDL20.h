#pragma once

#include <cstdint>
#include <functional>

#include <SDL.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsSurfaceSDL20.h"
#include "Proc/Pictorium/Renderers/SDL/IGraphicsDevice.h"
#include "Proc/Pictorium/Renderers/SDL/X11WindowQuery.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// A graphics device over an SDL window made from a native X11 window and an SDL renderer on it (accelerated, else
// software); its surfaces are streaming textures.
//
// Threads: the window renderer calls it from the GUI thread and the player's video thread, one at a time. SDL's GL
// renderers leave their context current on the thread that drew last, which GLX forbids another thread to take, so
// each call that may touch GL gives the context back before it returns.
class GraphicsDeviceSDL20 : public IGraphicsDevice, public RefCounted {
public:
    // How the device makes its SDL renderer (SDL_CreateRenderer's arguments).
    using RendererFactory = std::function<SDL_Renderer*(SDL_Window*, int, Uint32)>;

    explicit GraphicsDeviceSDL20(RendererFactory createRenderer = &SDL_CreateRenderer);

    // Makes the SDL window (when there is none) from the native window and the renderer (when there is none).
    // On failure both are gone and the answer is false.
    bool Init(int driverIndex, GraphicsDeviceTypes type, void* window, unsigned flags,
              GraphicsPresentParams* parameters);
    void SetLostState(bool lost);
    // Gives a GL context that the last SDL call made current on this thread back.
    void ReleaseContext();

    DevResults Reset(GraphicsPresentParams* parameters) override;
    DevResults TestCooperativeLevel() override;
    boost::intrusive_ptr<IGraphicsSurface> GetBackBuffer() override;
    DevResults StretchRect(const boost::intrusive_ptr<IGraphicsSurface>& source, const PlayerRect* sourceRect,
                           const boost::intrusive_ptr<IGraphicsSurface>& target,
                           const PlayerRect* targetRect) override;
    DevResults ColorFill(const boost::intrusive_ptr<IGraphicsSurface>& surface, const PlayerRect* rect,
                         unsigned colour) override;
    boost::intrusive_ptr<IGraphicsSurface> CreateRenderTarget(unsigned width, unsigned height, GraphicsFormats format,
                                                              bool lockable) override;
    boost::intrusive_ptr<IGraphicsSurface> CreateOffscreenPlainSurface(unsigned width, unsigned height,
                                                                       GraphicsFormats format) override;
    DevResults GetRasterStatus(unsigned swapChain, GraphicsRasterStatus* status) override;
    DevResults Present(const PlayerRect* source, const PlayerRect* target, void* window) override;
    DevResults SetBackgroundColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    DevResults SetViewPort(const PlayerRect* rect) override;
    PlayerRect GetViewPort() override;
    bool InvalidateRect(void* window, const PlayerRect* rect, bool erase) override;
    DevResults GetClientRect(void* window, PlayerRect* rect) override;
    DevResults RectScreenToClient(void* window, PlayerRect* rect) override;
    DevResults RectClientToScreen(void* window, PlayerRect* rect) override;

    // The SDL renderer and window, for tests that read pixels back.
    SDL_Renderer* GetSDLRenderer() const { return m_renderer; }
    SDL_Window* GetSDLWindow() const { return m_window; }

private:
    ~GraphicsDeviceSDL20() override;

    void DestroyRenderer();
    void DestroyWindow();
    bool IsOwnWindow(void* window) const;
    // SDL keeps a foreign window's first size; the widget's resizes only reach the X server.
    void FollowWindowSize();
    DevResults Fail();

    const RendererFactory m_createRenderer;
    const X11WindowQuery m_x11;
    SDL_Renderer* m_renderer = nullptr;
    const boost::intrusive_ptr<GraphicsSurfaceSDL20> m_backBuffer;
    SDL_Window* m_window = nullptr;
    void* m_nativeWindow = nullptr;
    bool m_lost = false;
    int m_driverIndex = 0;
    std::uint8_t m_backgroundR = 0;
    std::uint8_t m_backgroundG = 0;
    std::uint8_t m_backgroundB = 0;
    SDL_Rect m_viewPort = {};
    bool m_hasViewPort = false;
};

} // namespace Proc
} // namespace Ordane
