#pragma once

#include <cstdint>
#include <functional>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/thread.hpp>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Proc/Pictorium/IVideoRendererControlWindow.h"
#include "Proc/Pictorium/Renderers/RendererControlState.h"
#include "Proc/Pictorium/Renderers/SDL/IGraphicsLib.h"
#include "Proc/Pictorium/Types/IImageDataConverter.h"
#include "Proc/Pictorium/Types/PlayerRect.h"
#include "Proc/Screenbox/Core/PlayerMutex.h"
#include "Proc/Screenbox/Core/SDLDeviceVideo.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// Draws frames into a native window through the graphics layer: each frame is converted into a format the device
// takes, copied into one offscreen surface, stretched into the drawing area by the resize mode, the borders filled
// with the background colour, and presented. A device that reports itself lost is restored (only by the thread
// that created it) and the draw retried.
//
// Threads: frames arrive on the player's video thread, control calls and redraws on the GUI thread; each draws on
// its own thread. The frame lock is held around every draw and every other call that reaches the device, which
// serialises the device; inside it the layout lock guards the areas and the surface lock the secondary surface,
// never both at once. The device lock is held while the device is set up and dropped. The resize mode and the
// background colour are under the control state's own lock, the innermost.
class VideoRendererWnd : public IVideoRenderer, public IVideoRendererControlWindow, public SDLDeviceVideo,
                         public RefCounted {
public:
    using GraphicsLibFactory = std::function<boost::intrusive_ptr<IGraphicsLib>()>;

    // The library comes from the factory at initialisation (the SDL one unless a test gives another).
    explicit VideoRendererWnd(GraphicsLibFactory createLibrary = {});

    void DisplayImage(boost::intrusive_ptr<IDataVideo> frame) override;
    void DisplayOverlayImage(boost::intrusive_ptr<IDataVideo> frame) override;
    void PrepareForRender(unsigned int width, unsigned int height) override;

    // The first non-null window initialises the renderer (its errors reach the caller); any later one is only
    // stored and used from the next device recovery on.
    void SetOutputWindow(void* nativeWindow) override;
    void SetViewPort(const Rect* rect) override;
    void RedrawLastImage() override;
    void SetResizeMode(EResizeMode mode) override;
    EResizeMode GetResizeMode() override;
    void SetBackgroundColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override;
    void GetBackgroundColor(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) override;
    void SetOutputRect(const Rect* rect) override;
    // The output rect clipped to the window's client area, or the whole client area; unchanged without a device.
    void GetOutputRect(Rect& rect) override;
    void SetOverrideAspectRatio(const double* ratio) override;
    double GetOverrideAspectRatio() override;
    void GetRectFilledByImage(Rect& rect) override;
    void SetParams(boost::intrusive_ptr<IVideoRendererConfigurator> configurator) override;

    void* GetOutputWindow() const;
    // The renderer always draws windowed: this only stores the window.
    void SetFullscreenMode(void* nativeWindow, bool fullscreen);
    bool IsFullscreenMode() const;

private:
    ~VideoRendererWnd() override;

    // What refilling the secondary surface gave.
    enum class Fill { filled, noPicture, failed };

    void Initialize(void* window);
    void InitializeInternal(void* window);
    void Deinitialize();
    void DeinitializeInternal();
    bool CreateD3DDevice();
    GraphicsPresentParams GetPresentParams();
    void Draw();
    // The output area in client coordinates (also stored as the client output rect) and the drawing area, the
    // output area moved to the origin.
    void ComputeAreas(PlayerRect* outputArea, PlayerRect* drawingArea);
    void GetOutputRectInternal(Rect& rect);
    bool BlitToPrimarySurface(const PlayerRect& image, bool withSurface, const PlayerRect& source,
                              const PlayerRect& area);
    Fill FillSecondarySurface(const boost::intrusive_ptr<IDataVideo>& frame);
    bool CheckSecondarySurface(const boost::intrusive_ptr<IDataVideo>& frame);
    bool CreateSecondarySurface(AVPixelFormat pixelFormat, unsigned width, unsigned height);
    AVPixelFormat GetNeededImageFormat(AVPixelFormat frameFormat) const;
    bool RestoreFromLostState();
    unsigned BackgroundColour() const;

    const GraphicsLibFactory m_createLibrary;
    boost::intrusive_ptr<IGraphicsLib> m_library;
    boost::intrusive_ptr<IGraphicsDevice> m_device;
    boost::intrusive_ptr<IGraphicsSurface> m_surface;  // guarded by m_surfaceLock
    GraphicsFormats m_displayFormat = gfmtUnknown;
    GraphicsFormats m_surfaceFormat = gfmtUnknown;
    AVPixelFormat m_targetFormat = AV_PIX_FMT_NONE;
    bool m_yuy2Accepted = false;
    unsigned m_surfaceWidth = 0;
    unsigned m_sourceWidth = 0;
    unsigned m_surfaceHeight = 0;
    double m_internalAspect = 1.0;
    boost::intrusive_ptr<IDataVideo> m_storedFrame;  // guarded by m_frameLock
    void* m_outputWindow = nullptr;
    RendererControlState m_control;
    PlayerMutex m_frameLock;
    PlayerMutex m_surfaceLock;
    PlayerMutex m_deviceLock;
    PlayerMutex m_layoutLock;
    PlayerRect m_outputRect;        // guarded by m_layoutLock
    PlayerRect m_imageRect;         // guarded by m_layoutLock
    PlayerRect m_clientOutputRect;  // guarded by m_layoutLock
    bool m_dirty = true;
    boost::thread::id m_creatorThread;
    double m_overrideAspect = 0.0;
    unsigned m_maxSurfaceWidth = 10000;
    unsigned m_maxSurfaceHeight = 10000;
    boost::intrusive_ptr<IImageDataConverter> m_converter;
};

} // namespace Proc
} // namespace Ordane
