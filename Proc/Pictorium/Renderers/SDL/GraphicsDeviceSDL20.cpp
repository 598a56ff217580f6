/*
 * Draws textures into an existing X11 window through an SDL renderer. Init wraps the window and
 * makes the renderer, StretchRect and ColorFill draw, and Present shows the result. A failed draw
 * or present marks the device lost; drawing is then refused until Reset rebuilds the renderer or
 * SetLostState clears the mark. The drawing calls end by releasing the GL context, since a context
 * can be current on only one thread at a time. Background colour and viewport are remembered here
 * because a new renderer starts without them.
 */
#include "Proc/Pictorium/Renderers/SDL/GraphicsDeviceSDL20.h"

#include <cstdint>

#include <glog/logging.h>

#include "Proc/Pictorium/Renderers/SDL/SDLPixelFormats.h"
#include "Proc/Pictorium/Renderers/SDL/SDLRect.h"

namespace Ordane {
namespace Proc {

namespace {

xcb_window_t ToX11Window(void* window)
{
    // The pointer's value is itself the window id; it is never dereferenced.
    return static_cast<xcb_window_t>(reinterpret_cast<std::uintptr_t>(window));
}

} // namespace

// The back buffer is a surface without a texture. It stands for the renderer's own output, and
// StretchRect accepts no other target.
GraphicsDeviceSDL20::GraphicsDeviceSDL20(RendererFactory createRenderer)
    : m_createRenderer(std::move(createRenderer)), m_backBuffer(new GraphicsSurfaceSDL20(this, nullptr))
{
}

GraphicsDeviceSDL20::~GraphicsDeviceSDL20()
{
    // The renderer goes first: DestroyRenderer still needs the window to release the context.
    DestroyRenderer();
    DestroyWindow();
}

bool GraphicsDeviceSDL20::Init(int driverIndex, GraphicsDeviceTypes, void* window, unsigned, GraphicsPresentParams*)
{
    int width = 0;
    int height = 0;
    // SDL would hand an unknown id to Xlib, whose error handler ends the process.
    if (m_window == nullptr && m_x11.GetWindowSize(ToX11Window(window), &width, &height)) {
        m_window = SDL_CreateWindowFrom(window);
        if (m_window != nullptr) {
            m_nativeWindow = window;
            SDL_ShowWindow(m_window);
        }
    }
    if (m_window != nullptr && m_renderer == nullptr) {
        // Index -1 lets SDL pick the first driver that meets the flags. The software renderer is
        // tried only when no accelerated one can be made.
        m_renderer = m_createRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        if (m_renderer == nullptr) {
            LOG(INFO) << "GraphicsDeviceSDL20::Init() " << "Failed to create HARDWARE ACCELLERATED RENDERER";
            m_renderer = m_createRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
            if (m_renderer != nullptr)
                LOG(INFO) << "GraphicsDeviceSDL20::Init() " << "Created SOFTWARE RENDERER instead";
        }
    }
    // Reached when either step failed. Both are undone, so a later Init starts from nothing.
    if (m_renderer == nullptr) {
        DestroyRenderer();
        DestroyWindow();
        return false;
    }
    m_driverIndex = driverIndex;
    // A new renderer covers the whole window, so the remembered viewport is set again.
    if (m_hasViewPort)
        SDL_RenderSetViewport(m_renderer, &m_viewPort);
    ReleaseContext();
    return true;
}

void GraphicsDeviceSDL20::SetLostState(bool lost)
{
    m_lost = lost;
}

void GraphicsDeviceSDL20::ReleaseContext()
{
    // Without a current context this answers at once. The software renderer's window surface may be a texture of
    // a GL renderer of SDL's own, so this is not only for the GL renderers.
    if (m_window != nullptr)
        SDL_GL_MakeCurrent(m_window, nullptr);
}

DevResults GraphicsDeviceSDL20::Reset(GraphicsPresentParams* parameters)
{
    void* const window = parameters != nullptr ? parameters->outputWindow : nullptr;
    // The renderer is always rebuilt, while the wrapped window is kept if the handle is unchanged.
    DestroyRenderer();
    if (window != m_nativeWindow)
        DestroyWindow();
    if (!Init(m_driverIndex, gdtHardware, window, 0, parameters))
        return deverrDeviceLost;
    // Cleared only after Init succeeded; a failed Reset leaves the lost mark as it was.
    m_lost = false;
    SDL_SetRenderDrawColor(m_renderer, m_backgroundR, m_backgroundG, m_backgroundB, 255);
    return devOk;
}

DevResults GraphicsDeviceSDL20::TestCooperativeLevel()
{
    // Tells the caller that a Reset is due; nothing is probed here.
    return m_lost ? deverrDeviceNotReset : devOk;
}

boost::intrusive_ptr<IGraphicsSurface> GraphicsDeviceSDL20::GetBackBuffer()
{
    return m_backBuffer;
}

DevResults GraphicsDeviceSDL20::StretchRect(const boost::intrusive_ptr<IGraphicsSurface>& source,
                                            const PlayerRect* sourceRect,
                                            const boost::intrusive_ptr<IGraphicsSurface>& target,
                                            const PlayerRect* targetRect)
{
    if (m_lost || !source || !target || target != m_backBuffer)
        return devFail;
    GraphicsSurfaceDesc sourceDesc;
    // Only a texture surface may pass, because GetImpl() is cast to SDL_Texture below.
    if (source->GetDesc(&sourceDesc) != devOk || sourceDesc.type != gstTexture)
        return devFail;
    GraphicsSurfaceDesc targetDesc;
    if (targetRect == nullptr && target->GetDesc(&targetDesc) != devOk)
        return devFail;
    SDL_Rect sourceStorage;
    SDL_Rect targetStorage;
    const SDL_Rect* sdlSource = ToSDLRect(sourceRect, &sourceStorage);
    const SDL_Rect* sdlTarget = ToSDLRect(targetRect, &targetStorage);
    if (targetRect == nullptr) {
        // Without a target rectangle the picture fills the back buffer's described size.
        targetStorage = {0, 0, static_cast<int>(targetDesc.width), static_cast<int>(targetDesc.height)};
        sdlTarget = &targetStorage;
    }
    FollowWindowSize();
    auto* const texture = static_cast<SDL_Texture*>(source->GetImpl());
    // SDL_RenderClear uses the draw colour and ignores the viewport, so everything around the
    // copied picture gets the background colour.
    if (SDL_RenderClear(m_renderer) != 0 || SDL_RenderCopy(m_renderer, texture, sdlSource, sdlTarget) != 0)
        return Fail();
    ReleaseContext();
    return devOk;
}

DevResults GraphicsDeviceSDL20::ColorFill(const boost::intrusive_ptr<IGraphicsSurface>&, const PlayerRect* rect,
                                          unsigned)
{
    if (m_lost)
        return devFail;
    FollowWindowSize();
    SDL_Rect storage;
    // The colour argument plays no part: the fill uses the renderer's draw colour, which
    // SetBackgroundColor sets.
    if (SDL_RenderFillRect(m_renderer, ToSDLRect(rect, &storage)) != 0)
        return Fail();
    ReleaseContext();
    return devOk;
}

boost::intrusive_ptr<IGraphicsSurface> GraphicsDeviceSDL20::CreateRenderTarget(unsigned width, unsigned height,
                                                                                 GraphicsFormats format, bool)
{
    return CreateOffscreenPlainSurface(width, height, format);
}

boost::intrusive_ptr<IGraphicsSurface> GraphicsDeviceSDL20::CreateOffscreenPlainSurface(unsigned width,
                                                                                          unsigned height,
                                                                                          GraphicsFormats format)
{
    // SDL takes SDL_PIXELFORMAT_UNKNOWN for its default format; a surface of no known format is an error here.
    const Uint32 sdlFormat = ToSDLSurfaceFormat(format);
    if (sdlFormat == SDL_PIXELFORMAT_UNKNOWN)
        return nullptr;
    // Streaming access lets the pixels be locked and rewritten by the processor for each frame.
    SDL_Texture* const texture = SDL_CreateTexture(m_renderer, sdlFormat, SDL_TEXTUREACCESS_STREAMING,
                                                   static_cast<int>(width), static_cast<int>(height));
    ReleaseContext();
    if (texture == nullptr)
        return nullptr;
    return new GraphicsSurfaceSDL20(this, texture);
}

DevResults GraphicsDeviceSDL20::GetRasterStatus(unsigned, GraphicsRasterStatus*)
{
    return devFail;
}

DevResults GraphicsDeviceSDL20::Present(const PlayerRect*, const PlayerRect*, void* window)
{
    if (m_lost)
        return devFail;
    // A null window means the device's own. Another window cannot be served by this renderer, so
    // the device is marked lost and the caller has to Reset onto it.
    if (window != nullptr && window != m_nativeWindow) {
        m_lost = true;
        return devFail;
    }
    // SDL_RenderPresent answers nothing: its error text is the only sign of a failure.
    SDL_ClearError();
    SDL_RenderPresent(m_renderer);
    const char* const error = SDL_GetError();
    // Decided before ReleaseContext, whose own SDL call could change the error text.
    const bool failed = error != nullptr && *error != '\0';
    ReleaseContext();
    if (failed) {
        m_lost = true;
        return devFail;
    }
    return devOk;
}

DevResults GraphicsDeviceSDL20::SetBackgroundColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Stored before the renderer is told, so that Reset can apply the colour to the next renderer.
    m_backgroundR = r;
    m_backgroundG = g;
    m_backgroundB = b;
    return SDL_SetRenderDrawColor(m_renderer, r, g, b, 255) == 0 ? devOk : devFail;
}

DevResults GraphicsDeviceSDL20::SetViewPort(const PlayerRect* rect)
{
    // A null rectangle forgets the remembered viewport and gives the renderer its whole area back.
    m_hasViewPort = ToSDLRect(rect, &m_viewPort) != nullptr;
    const int result = SDL_RenderSetViewport(m_renderer, m_hasViewPort ? &m_viewPort : nullptr);
    ReleaseContext();
    return result == 0 ? devOk : devFail;
}

PlayerRect GraphicsDeviceSDL20::GetViewPort()
{
    SDL_Rect viewPort = {};
    SDL_RenderGetViewport(m_renderer, &viewPort);
    PlayerRect rect;
    // SDL gives a size where PlayerRect wants edges: x 10 with width 100 becomes left 10, right
    // 110.
    SetRect(&rect, viewPort.x, viewPort.y, viewPort.x + viewPort.w, viewPort.y + viewPort.h);
    return rect;
}

bool GraphicsDeviceSDL20::InvalidateRect(void* window, const PlayerRect*, bool)
{
    if (!IsOwnWindow(window))
        return false;
    const bool updated = SDL_UpdateWindowSurface(m_window) == 0;
    ReleaseContext();
    return updated;
}

DevResults GraphicsDeviceSDL20::GetClientRect(void* window, PlayerRect* rect)
{
    if (!IsOwnWindow(window) || rect == nullptr)
        return devFail;
    // Brings SDL's idea of the size up to date first, so the rectangle reported is the window's
    // present one.
    FollowWindowSize();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    SetRect(rect, 0, 0, width, height);
    return devOk;
}

DevResults GraphicsDeviceSDL20::RectScreenToClient(void* window, PlayerRect* rect)
{
    if (!IsOwnWindow(window) || rect == nullptr)
        return devFail;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    // With the window at (100, 50), the screen point (130, 70) becomes (30, 20).
    // RectClientToScreen adds the same offset back.
    OffsetRect(rect, -x, -y);
    return devOk;
}

DevResults GraphicsDeviceSDL20::RectClientToScreen(void* window, PlayerRect* rect)
{
    if (!IsOwnWindow(window) || rect == nullptr)
        return devFail;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    OffsetRect(rect, x, y);
    return devOk;
}

void GraphicsDeviceSDL20::DestroyRenderer()
{
    if (m_renderer == nullptr)
        return;
    // SDL frees the renderer's textures along with it, so surfaces made earlier have to be created
    // again for the next renderer.
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
    ReleaseContext();
}

void GraphicsDeviceSDL20::DestroyWindow()
{
    if (m_window != nullptr)
        SDL_DestroyWindow(m_window);
    m_window = nullptr;
    m_nativeWindow = nullptr;
}

bool GraphicsDeviceSDL20::IsOwnWindow(void* window) const
{
    // The null check matters: without a window m_nativeWindow is null too, and a null argument
    // would match it.
    return m_window != nullptr && window == m_nativeWindow;
}

void GraphicsDeviceSDL20::FollowWindowSize()
{
    int width = 0;
    int height = 0;
    // The size comes from the X server, since others resize the window. If the query fails, SDL
    // keeps the size it has.
    if (!m_x11.GetWindowSize(ToX11Window(m_nativeWindow), &width, &height))
        return;
    int sdlWidth = 0;
    int sdlHeight = 0;
    SDL_GetWindowSize(m_window, &sdlWidth, &sdlHeight);
    // Only a real difference is passed on, so an unchanged window costs no resize per draw.
    if (width != sdlWidth || height != sdlHeight)
        SDL_SetWindowSize(m_window, width, height);
}

DevResults GraphicsDeviceSDL20::Fail()
{
    // Shared ending of failed draws: later ones are refused at once, and TestCooperativeLevel
    // starts asking for a Reset.
    m_lost = true;
    ReleaseContext();
    return devFail;
}

} // namespace Proc
} // namespace Ordane
